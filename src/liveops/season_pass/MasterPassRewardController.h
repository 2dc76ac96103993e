#pragma once
#include "core/base/GameBehaviour.h"
#include "liveops/season_pass/MasterPassConfig.h"

namespace Vorn {

/// Pays the pass's rewards, and opens the popups that show them.
class MasterPassRewardController : public GameBehaviour {
 public:
  void ClaimReward(const MasterPassReward& reward);
  void ClaimRewards(MasterPassRewards rewards, bool isShowPopup, bool isEndPass);
  /// The popup of what was paid, chests left out.
  void ShowRewards(MasterPassRewards rewards, bool isEndPass);
};

}  // namespace Vorn
