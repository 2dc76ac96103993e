/*
 * Tracks one day's mission progress against the configured targets. Reads and writes of progress
 * go through Today, which swaps in an empty day once the local date has moved on. Changes stay in
 * memory until SaveData is called.
 */
#include "core/player/DailyMissionModule.h"

namespace Vorn {
namespace {
constexpr const char* DAILY_MISSION_KEY = "DailyMissionData";
}

void DailyMissionConfig::Fields(Archive& a) {
  a.Required("KeyName", KeyName);
  a("ConditionValue", ConditionValue);
  a("IsCanSkip", IsCanSkip);
  a("RewardEarn", RewardEarn);
  a("SkipCost", SkipCost);
}

void MissionData::Fields(Archive& a) {
  a("KeyName", KeyName);
  a("Value", Value);
  a("IsClaimed", IsClaimed);
  a("IsDone", IsDone);
}

void DailyMissionModule::Day::Fields(Archive& a) {
  a("date", date);
  a("missions", missions);
}

DailyMissionModule::DailyMissionModule(IDataService& data, const ITimeServer& time)
    : m_Data(data), m_Time(time), m_Day(data.GetObject<Day>(DAILY_MISSION_KEY)) {}

void DailyMissionModule::SetConfig(const std::vector<DailyMissionConfig>& missions) {
  m_Configs.clear();
  // When two entries share a KeyName, the later one wins.
  for (const DailyMissionConfig& mission : missions) m_Configs[mission.KeyName] = mission;
}

MissionData& DailyMissionModule::Today(Key key) {
  // A clock set back brings no new day.
  if (const DateTime today = m_Time.GetTimeNowToLocal().Date(); today > m_Day.date) m_Day = {today};
  // The config is looked up before try_emplace runs, so an unknown key throws even if the stored
  // day has a record for it. An existing record is left untouched.
  return m_Day.missions.try_emplace(key, MissionData{m_Configs.at(key).KeyName}).first->second;
}

void DailyMissionModule::SetValue(Key key, int value) {
  MissionData& mission = Today(key);
  mission.Value = value;
  // Worked out anew at each set: with a target of 5, a value of 5 marks the mission done and a
  // later 4 unmarks it.
  mission.IsDone = value >= GetConditionValue(key);
}

int DailyMissionModule::ClaimReward(Key key) {
  if (!IsRewardUnClaim(key)) return 0;
  // Marked before the reward is returned, so a second claim on the same day gives 0.
  Today(key).IsClaimed = true;
  return GetReward(key);
}

int DailyMissionModule::GetSecondsRemainTime() const {
  // At 23:59:30 this gives 30, and at midnight exactly a full 86400.
  return static_cast<int>(WholeSeconds(std::chrono::days(1) - m_Time.GetTimeNowToLocal().TimeOfDay()));
}

void DailyMissionModule::SaveData() {
  m_Data.SetObject(DAILY_MISSION_KEY, m_Day);
  m_Data.Save();
}

}  // namespace Vorn
