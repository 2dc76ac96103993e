/*
 * Grants pass rewards and picks the popup that presents them; paying and showing are separate
 * steps, so a payout can be shown later without being paid twice.
 */
#include "liveops/season_pass/MasterPassRewardController.h"

#include "core/ui/UIGroup.h"
#include "liveops/rewards/RewardGoods.h"
#include "liveops/season_pass/views/MasterPassClaimPopup.h"

namespace Vorn {

void MasterPassRewardController::ClaimReward(const MasterPassReward& reward) { RewardGoods::Grant(reward.ToReward()); }

void MasterPassRewardController::ClaimRewards(MasterPassRewards rewards, bool isShowPopup, bool isEndPass) {
  // Granting comes first, as the list is moved away below.
  for (const MasterPassReward& reward : rewards) ClaimReward(reward);
  if (isShowPopup) ShowRewards(std::move(rewards), isEndPass);
}

void MasterPassRewardController::ShowRewards(MasterPassRewards rewards, bool isEndPass) {
  // This trims the method's own copy, so the caller's list keeps its chests.
  std::erase_if(rewards, std::mem_fn(&MasterPassReward::IsChest));
  if (isEndPass)
    UI().GetPopup<PopupClaimEndPass>().Show(rewards);
  else
    UI().GetPopup<PopupClaimRewardsMasterPass>().Show(rewards);
}

}  // namespace Vorn
