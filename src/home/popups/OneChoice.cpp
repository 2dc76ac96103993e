#include "home/popups/OneChoice.h"

namespace Vorn {

void OneChoice::TakeForRewardAd(const std::string& /*position*/, Action /*onReward*/) {
  // WIRE(monetization): if (Take()) { if (!IsRewardLoaded()) Reset(); ShowRewardAds(onReward, Reset, false, position);
  // }
}

}  // namespace Vorn
