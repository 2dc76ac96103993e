#pragma once
#include "monetization/ads/AdsSettings.h"
#include "monetization/ads/IAdsService.h"
#include "platform/Ads.h"

namespace Vorn {

/// The ads service over the mediation SDK. Every notice is brought to the main thread before it is looked at.
class ApplovinModule : public Object, public IAdsService {
 public:
  static constexpr const char* APPLOVIN_VERBOSE_LOGGING = "APPLOVIN_VERBOSE_LOGGING";

  std::function<void(AdsEnum, float revenue)> onAdRevenueAction;
  /// Given each impression's revenue notice, and the name of its format's revenue event.
  std::function<void(const std::string& eventName, const AdNotice&)> pushEventAction;

  /// With an empty SDK key nothing starts, and every request fails.
  void Init(const AdsConfig& adsConfig, const AmazonConfig& amazonConfig, bool isAcceptConsent, bool isAutoReload,
            std::function<void(bool)> afterInitCallback);
  void ResetLoadCount() { m_FullAds.retries = m_RewardAds.retries = 0; }

  std::string GetInfo(AdsEnum format) const override;
  bool IsAcceptGDPR() const override { return m_IsAcceptConsent; }
  void Load(AdsEnum format, AdsCallback loadCallback = {}) override;
  void Show(AdsEnum format, AdsCallback showCallback = {}) override;
  bool IsLoaded(AdsEnum format) const override;
  void Hide(AdsEnum format) override;
  float GetBannerHeight() const override;

 private:
  struct FullScreen : AdsStateData {
    AdsEnum format;
    AdFormat sdkFormat;
    const char* name;
    int retries = 0;  ///< made at once after failed loads, in the whole run
    bool isFirstLoad = true;
  };
  FullScreen& StateOf(AdsEnum format) { return format == AdsEnum::REWARD ? m_RewardAds : m_FullAds; }
  void AskForBid(AdsEnum format, Action then);
  void LoadFullScreen(FullScreen& ad, AdsCallback loadCallback);
  void OnNotice(const AdNotice& notice);
  void OnFullScreenNotice(FullScreen& ad, const AdNotice& notice);
  void OnAdRevenuePaidEvent(const AdNotice& notice);
  /// Tells the attribution SDK what the ad earned.
  static void AdjustTrackAdRevenue(const AdNotice& notice);
  static BannerPosition ConvertBannerPos(AdsEnum format) {
    return format == AdsEnum::BANNER_TOP ? BannerPosition::TopCenter : BannerPosition::BottomCenter;
  }
  std::string EventName(const std::string& unitId) const;

  AdsPlatformConfig m_Config, m_AmazonConfig;
  FullScreen m_FullAds{{}, AdsEnum::INTERSTITIAL, AdFormat::Interstitial, "full ad"};
  FullScreen m_RewardAds{{}, AdsEnum::REWARD, AdFormat::Rewarded, "reward"};
  int m_LatestBannerRequest = 0;
  bool m_IsInit = false, m_IsAutoReload = false, m_IsAcceptConsent = false;
};

}  // namespace Vorn
