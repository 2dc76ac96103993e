#pragma once
#include "core/storage/IDataService.h"
#include "core/time/TimeServerModule.h"

namespace Vorn {

/// How long the player has been with the game.
class RetentionModule {
 public:
  RetentionModule(IDataService& data, const ITimeServer& time) : m_Data(data), m_Time(time) {}

  void UpdateTimeNow();
  /// Distinct days on which the game was opened.
  int GetCountDate() const { return m_CountDate; }
  /// Days since the first start, which is day 1.
  int GetCountDay() const { return m_CountDay; }

 private:
  IDataService& m_Data;
  const ITimeServer& m_Time;
  DateTime m_FirstTime, m_LastTime;
  int m_CountDate = 1, m_CountDay = 1;
};

}  // namespace Vorn
