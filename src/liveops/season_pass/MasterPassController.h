#pragma once
#include "core/base/Singleton.h"
#include "core/events/Controller.h"
#include "liveops/season_pass/MasterPassDataController.h"
#include "liveops/season_pass/MasterPassItemConfig.h"
#include "liveops/season_pass/MasterPassRewardController.h"

namespace Vorn {

/// The season pass: a track of milestones, climbed with keys for a limited time. Runs its clock, its sale and its end.
class MasterPassController : public Controller<MasterPassController, Singleton<MasterPassController>>,
                             public IEventUpdate,
                             public IEventPauseApp {
 public:
  /// Milestones that the ultimate pass skips.
  static constexpr int UltimateLift = 3;

  /// Loads the designer data, and adds the pass's other controllers.
  void Build();
  MasterPassDataController& DataController() const { return *m_DataController; }
  MasterPassRewardController& RewardController() const { return *m_RewardController; }
  const MasterPassConfig& Config() const { return m_Config; }
  const MasterPassItemConfig& ItemConfig() const { return m_ItemConfig; }
  const MasterPassConstants& Constants() const { return m_Constants; }

  void Init();
  bool IsShowPass(int level) const;
  void Join() { m_DataController->Join(); }
  /// Pays what was earned and not claimed, and forgets the pass.
  void End();
  /// What a payment does. With no pass running, it starts one.
  void OnPurchaseMasterPass(bool isUltimate);
  void OnPurchaseUltimate();

  double RemainingTime() const { return m_RemainingTime; }
  std::string GetRemainTimeText() const { return FormatTime(m_RemainingTime); }
  static std::string FormatTime(double seconds);
  int GetBonusBankGold() const;
  int GetBonusBankCurrentKey() const { return BonusKeys() % m_Constants.BonusBankKeyPerLevel(); }

  void BehaviourAwake() override;
  void BehaviourUpdate(float deltaTime) override;
  void BehaviourPauseApp(bool isPause) override;

 private:
  MasterPassData& Record() const { return m_DataController->Data(); }
  static bool IsAtHome();
  /// Those past the last milestone.
  int BonusKeys() const;
  void ClaimRemainingRewards();

  MasterPassDataController* m_DataController = nullptr;
  MasterPassRewardController* m_RewardController = nullptr;
  MasterPassConfig m_Config;
  MasterPassItemConfig m_ItemConfig;
  MasterPassConstants m_Constants;
  double m_RemainingTime = 0;
  std::optional<MasterPassRewards> m_UnshownEndRewards;
};

}  // namespace Vorn
