/*
 * Reads and writes the ad settings by field name, and works out the order in which priced ads are
 * tried.
 */
#include "monetization/ads/AdsSettings.h"

#include <algorithm>

namespace Vorn {

void AdsPlatformConfig::Fields(Archive& a) {
  a("appID", appID);
  a("interstitialID", interstitialID);
  a("bannerID", bannerID);
  a("rewardID", rewardID);
  // An id made only of spaces becomes empty here, and ApplovinModule takes an empty id as none.
  if (a.IsReading())
    for (std::string* id : {&appID, &interstitialID, &bannerID, &rewardID}) *id = std::string(Trim(*id));
}

void OguryAdsPlatformConfig::Fields(Archive& a) {
  AdsPlatformConfig::Fields(a);
  a("thumbnailID", thumbnailID);
}

void EcpmAdConfig::Fields(Archive& a) {
  a("Config", Config);
  a("Ecpm", Ecpm);
}

const std::vector<EcpmAdConfig>& AdsSettings::GetEcpmAdsWaterfall() {
  // The order is worked out once and then kept, so later changes to EcpmAds do not reach it. The
  // sort is stable: entries with equal Ecpm stay in their listed order.
  if (EcpmAdsWaterfall.empty()) {
    std::ranges::stable_sort(EcpmAds, std::greater{}, &EcpmAdConfig::Ecpm);
    EcpmAdsWaterfall = EcpmAds;
  }
  return EcpmAdsWaterfall;
}

void AdsSettings::Fields(Archive& a) {
  a("IsNoAds", IsNoAds);
  a("IsEditorAdsLoaded", IsEditorAdsLoaded);
  a("ApplovinConfig", ApplovinConfig);
  a("AmazonConfig", AmazonConfig);
  a("OguryConfig", OguryConfig);
  a("AppodealConfig", AppodealConfig);
  a("IronSourceConfig", IronSourceConfig);
  a("EcpmAds", EcpmAds);
  a("EcpmAdsWaterfall", EcpmAdsWaterfall);
}

}  // namespace Vorn
