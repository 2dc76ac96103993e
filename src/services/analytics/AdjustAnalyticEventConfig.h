#pragma once
#include "engine/json/Archive.h"
#include "engine/routine/Routine.h"
#include "services/analytics/RevMilestone.h"

namespace Vorn {

/// The event table: where each event goes, and which numbered milestone events exist.
class AdjustAnalyticEventConfig {
 public:
  using Sheet = std::vector<std::vector<std::string>>;

  struct PlatformConfigUrl {
    std::string defaultEventUrl, appVersion, marketingEventUrl;
    void Fields(Archive& a);
  };
  struct PlatformParam {
    std::string adjustEventId;  ///< the attribution SDK's token; without one it does not get the event
    bool isPushEventFirebase = true;
    bool isAdjustRev = false;  ///< the value is revenue
    bool isUnique = false;     ///< once for each device
    void Fields(Archive& a);
  };
  struct Param {
    std::string gameEvent;
    PlatformParam param;
    void Fields(Archive& a);
  };

  PlatformConfigUrl configUrl;
  std::vector<Param> listData;

  /// Null when no row has that name.
  const Param* GetEventParam(std::string_view eventName) const;
  /// Each event's token.
  std::map<std::string, std::string> GetDictEvent() const;
  /// The names of the rows in which that flag has that value.
  std::vector<std::string> GetNamesWhere(bool PlatformParam::* flag, bool value) const;

  std::vector<int> GetListPlayLevel() const { return GetListValueEvent("play_level_"); }
  std::vector<int> GetListPlayLevelFirstTime() const { return GetListValueEvent("play_level_first_time_"); }
  std::vector<int> GetListInter() const { return GetListValueEvent("inter_", {}, "rev_inter"); }
  std::map<RevAdType, std::vector<int>> GetListMilestone() const;
  std::vector<RevMilestone> GetListRevAllAdCentMilestone() const;

  /// The number that a name has between the two texts; an empty `end` is the end of the name.
  static std::optional<int> TryGetValueEvent(std::string_view name, std::string_view first, std::string_view end);
  std::vector<int> GetListValueEvent(std::string_view prefix, std::string_view end = {},
                                     std::string_view ignore = {}) const;
  std::vector<std::pair<std::string, int>> GetListValueEventWithEvent(std::string_view prefix,
                                                                      std::string_view end) const;

  /// For authoring: replaces the rows with those of the two sheets, if both can be read. The table must outlive it.
  Routine LoadData();
  /// Merges a sheet in. Every event of the default sheet goes to the analytics SDK.
  void UpdateData(const Sheet& sheetData, bool isDefault);

  void Fields(Archive& a);

 private:
  static Routine DownloadCsvFromAuthUrl(std::string url, std::optional<Sheet>& result);
  /// The cell, trimmed; empty when the row is shorter.
  static std::string_view GetValue(std::size_t index, const std::vector<std::string>& row);
};

}  // namespace Vorn
