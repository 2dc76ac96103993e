#pragma once
#include "core/events/Controller.h"
#include "monetization/ads/BannerStrips.h"

namespace Vorn {

/// Keeps the white strips in step with the banner, and shows the interstitial before a retry.
class AdsController : public Controller<Vorn::AdsController> {
 public:
  void UpdateWhiteBannerSize();
  void SetActiveBanner(bool isActive);
  /// For a player who has bought or restored no-ads.
  void RemoveAds();

  void BehaviourStart() override;
  void OnEventRaise(std::string_view gameEvent, const EventParam&) override;

 private:
  void SetActiveStrips(bool isActive);

  std::vector<Ref<BannerAdsUI>> m_BannerAdsUI;
};

}  // namespace Vorn
