#pragma once
#include "core/config/BaseConfig.h"
#include "engine/Host.h"

namespace Vorn {

/// An SDK's ids on one platform. Spaces round them are dropped.
struct AdsPlatformConfig {
  std::string appID, interstitialID, bannerID, rewardID;
  void Fields(Archive& a);
};

struct OguryAdsPlatformConfig : AdsPlatformConfig {
  std::string thumbnailID;
  void Fields(Archive& a);
};

template <class Ids>
struct AdsByPlatform {
  Ids android, ios;

  const Ids& Running() const { return ThisDevice().platform == RuntimePlatform::Android ? android : ios; }
  void Fields(Archive& a) {
    a("android", android);
    a("ios", ios);
  }
};
using AdsConfig = AdsByPlatform<AdsPlatformConfig>;
using AmazonConfig = AdsConfig;
using OguryAdsConfig = AdsByPlatform<OguryAdsPlatformConfig>;

struct EcpmAdConfig {
  AdsConfig Config;
  double Ecpm = 0;  ///< expected revenue per thousand impressions
  void Fields(Archive& a);
};

/// content/ads.json.
struct AdsSettings : BaseConfig {
  bool IsNoAds = false;  ///< the build has no ads at all
  bool IsEditorAdsLoaded = false;
  AdsConfig ApplovinConfig, AppodealConfig, IronSourceConfig;
  Vorn::AmazonConfig AmazonConfig;
  OguryAdsConfig OguryConfig;
  std::vector<EcpmAdConfig> EcpmAds, EcpmAdsWaterfall;

  /// The order given by hand, or else the best paying first.
  const std::vector<EcpmAdConfig>& GetEcpmAdsWaterfall();
  void Fields(Archive& a);
};

}  // namespace Vorn
