/*
 * Declares the shared reward popup and two variants that differ in their texts. The opener sets
 * actionClose and canClaim, then calls Show with the rewards.
 */
#pragma once
#include "core/ui/BasePopup.h"
#include "engine/tween/Tween.h"
#include "liveops/season_pass/views/MasterPassRewardUI.h"

namespace Vorn {

/// Shows rewards that have been paid already.
class MasterPassClaimPopup : public BasePopup, public MasterPassAccess {
 public:
  /// Runs at the first close, if `canClaim` is set.
  Action actionClose;
  // OnClaimReward resets this, so it must be set again before another showing that needs the
  // callback.
  bool canClaim = false;

  using BasePopup::Show;
  void Show(const MasterPassRewards& rewards);
  void ShowRewards1(const MasterPassRewards& rewards);
  void OnClaimReward();
  void Hide() override;
  void Start() override;

 protected:
  void BuildClaim(std::string title, std::string message);

 private:
  // Non-owning pointers to slots made once in BuildClaim; chest types have no key.
  std::map<MasterPassItemType, MasterPassRewardUI*> m_ListRewardUI;
  Button* m_TapToClaim = nullptr;
  Node *m_TextTapToClaim = nullptr, *m_RewardParent = nullptr;
  // Killed and rebuilt on every reveal, so an older one cannot unlock the button early.
  Sequence m_Reveal;
};

class PopupClaimRewardsMasterPass : public MasterPassClaimPopup {
 public:
  void Build() { BuildClaim("Rewards!", ""); }
};

class PopupClaimEndPass : public MasterPassClaimPopup {
 public:
  void Build() { BuildClaim("Season Over!", "Here is everything you had left to claim."); }
};

}  // namespace Vorn
