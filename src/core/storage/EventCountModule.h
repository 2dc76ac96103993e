/*
 * Stores each counter as an int in the data service under a prefixed key, so a counter never
 * raised reads as 0. The service is only referred to, and must outlive the module.
 */
#pragma once
#include "core/storage/IDataService.h"

namespace Vorn {

/// Named counters that last across runs.
class EventCountModule {
 public:
  explicit EventCountModule(IDataService& data) : m_Data(data) {}

  static std::string GetSaveKey(const std::string& eventID) { return "EventCount." + eventID; }
  int GetCount(const std::string& eventID) const { return m_Data.GetInt(GetSaveKey(eventID)); }
  int IncreaseCount(const std::string& eventID) {
    m_Data.SetInt(GetSaveKey(eventID), GetCount(eventID) + 1);
    return GetCount(eventID);
  }
  void ResetCount(const std::string& eventID) { m_Data.SetInt(GetSaveKey(eventID), 0); }

 private:
  IDataService& m_Data;
};

}  // namespace Vorn
