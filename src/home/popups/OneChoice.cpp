/*
 * Offers a rewarded ad whose reward counts only if the choice is still free when it arrives.
 */
#include "home/popups/OneChoice.h"

#include "core/base/GameAccess.h"
#include "services/hub/ServicesController.h"

namespace Vorn {

void OneChoice::TakeForRewardAd(const std::string& position, Action onReward) {
  if (IsTaken()) return;
  const Action reward = Guard([this, onReward = std::move(onReward)] {
    // Another button may have taken the choice while the ad ran, and the reward is then dropped.
    if (Take()) onReward();
  });
  GameAccess::Services().ShowRewardAds(reward, {}, false, position);
}

}  // namespace Vorn
