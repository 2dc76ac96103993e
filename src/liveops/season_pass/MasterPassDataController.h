#pragma once
#include "engine/scene/Component.h"
#include "liveops/season_pass/MasterPassConfig.h"
#include "liveops/season_pass/MasterPassData.h"

namespace Vorn {

/// Keeps the pass's record, and answers what it means.
class MasterPassDataController : public Component {
 public:
  static constexpr const char* MASTER_PASS_DATA_KEY = "MASTER_PASS_DATA_KEY";

  MasterPassData& Data() const { return *m_Data; }
  void Init() { LoadData(); }
  void LoadData();
  /// Starts a pass, unless one is running.
  void Join();
  /// Forgets the pass, and saves.
  void ResetData();
  void SetState(MasterPassState state) { m_Data->state = state; }
  void AddKey(int quantity);
  void UseRemainingKey() { m_Data->remainingKey = 0; }

  MasterPassProgress Progress() const { return Walk(m_Data->totalKey); }
  int CurrentLevel() const { return CalculateAchievedLevel(m_Data->totalKey); }
  int CurrentKey() const { return CalculateRemainingKey(m_Data->totalKey); }
  int NextKeyRequired() const { return GetNextKeyRequirement(m_Data->totalKey); }
  bool HasAchievedAll() const;
  /// As far as the player has been shown.
  MasterPassProgress FakeProgress() const { return Walk(m_Data->totalKey - m_Data->remainingKey); }
  int FakeLevel() const { return CalculateAchievedLevel(m_Data->totalKey - m_Data->remainingKey); }
  int FakeCurrentKey() const { return CalculateRemainingKey(m_Data->totalKey - m_Data->remainingKey); }

  bool CanClaim(int level, bool isPremium) const { return level < CurrentLevel() && IsOpen(level, isPremium); }
  bool CanClaimFake(int level, bool isPremium) const { return level < FakeLevel() && IsOpen(level, isPremium); }
  bool HasClaimed(int level, bool isPremium) const;
  void SetClaimed(int level, bool isPremium);
  int GetRewardsCanClaim() const;

 private:
  static MasterPassProgress Walk(int keys);
  /// The milestones that the keys complete.
  static int CalculateAchievedLevel(int keys) { return Walk(keys).level; }
  /// The keys left over after those.
  static int CalculateRemainingKey(int keys) { return Walk(keys).keys; }
  /// What the next milestone costs; 0 when every one is complete.
  static int GetNextKeyRequirement(int keys) { return Walk(keys).required; }
  bool IsOpen(int level, bool isPremium) const;

  std::shared_ptr<MasterPassData> m_Data = std::make_shared<MasterPassData>();
};

}  // namespace Vorn
