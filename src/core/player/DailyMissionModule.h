/*
 * Declares the mission settings, the saved progress and the module that joins them by mission key.
 * Settings come from SetConfig and are not saved with the day, so it must be called before a key
 * is used.
 */
#pragma once
#include "core/config/BaseConfig.h"
#include "core/storage/IDataService.h"
#include "core/time/TimeServerModule.h"

namespace Vorn {

struct DailyMissionConfig : BaseConfig {
  std::string KeyName;
  int ConditionValue = 0;
  bool IsCanSkip = false;
  int RewardEarn = 0, SkipCost = 0;
  void Fields(Archive& a);
};

// The saved progress of one mission; its target and reward stay in the config.
struct MissionData {
  std::string KeyName;
  int Value = 0;
  bool IsClaimed = false, IsDone = false;
  void Fields(Archive& a);
};

/// Progress towards the day's missions, which starts afresh at local midnight. An unknown key throws.
class DailyMissionModule {
 public:
  using Key = const std::string&;
  DailyMissionModule(IDataService& data, const ITimeServer& time);

  void SetConfig(const std::vector<DailyMissionConfig>& missions);
  void SetValue(Key key, int value);
  // Reading first may start a new day: adding 2 to yesterday's 3 gives 2, not 5.
  void AddValue(Key key, int amount) { SetValue(key, GetValue(key) + amount); }
  // Never lowers the day's value, yet still compares it with the target again, so a changed config
  // takes effect.
  void SetValueIfHigher(Key key, int value) { SetValue(key, std::max(value, GetValue(key))); }
  int GetValue(Key key) { return Today(key).Value; }

  // Not const, like the other progress getters, because Today may replace the day or add a record.
  bool IsProgressDone(Key key) { return Today(key).IsDone; }
  bool IsClaimedReward(Key key) { return Today(key).IsClaimed; }
  bool IsRewardUnClaim(Key key) { return IsProgressDone(key) && !IsClaimedReward(key); }
  /// What the caller is to pay out: 0 unless the mission is done and not yet claimed.
  int ClaimReward(Key key);

  int GetConditionValue(Key key) const { return m_Configs.at(key).ConditionValue; }
  int GetReward(Key key) const { return m_Configs.at(key).RewardEarn; }
  int GetSkipCost(Key key) const { return m_Configs.at(key).SkipCost; }
  bool IsCanSkip(Key key) const { return m_Configs.at(key).IsCanSkip; }
  int GetSecondsRemainTime() const;
  void SaveData();

 private:
  // Saved and replaced as one piece, so a reward still unclaimed at midnight goes with its day.
  struct Day {
    DateTime date;
    std::map<std::string, MissionData> missions;
    void Fields(Archive& a);
  };
  MissionData& Today(Key key);

  // Both services are held by reference and must outlive the module.
  IDataService& m_Data;
  const ITimeServer& m_Time;
  std::map<std::string, DailyMissionConfig> m_Configs;
  Day m_Day;
};

using IDailyMissionService = DailyMissionModule;

}  // namespace Vorn
