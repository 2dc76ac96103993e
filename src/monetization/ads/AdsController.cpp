/*
 * Keeps the white strips sized and switched to match the banner, and asks for a full ad when a
 * level ends. Events drive both: one requests the ad, the other measures the banner once the ads
 * are ready. UpdateWhiteBannerSize also gathers the strips, and SetActiveStrips reaches only those
 * gathered, so measuring has to come before switching.
 */
#include "monetization/ads/AdsController.h"

#include "core/events/EventController.h"
#include "core/player/PlayerSecret.h"
#include "core/ui/UIGroup.h"
#include "engine/Host.h"
#include "engine/Screen.h"
#include "monetization/ads/IAdsService.h"
#include "services/hub/ServicesController.h"

namespace Vorn {
namespace {
constexpr float EditorBannerHeight = 150, StripMargin = 10;
}

void AdsController::BehaviourStart() {
  if (ThisDevice().isEditor) UpdateWhiteBannerSize();
}

void AdsController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
  if (gameEvent == EventList::GamePlay::END_LEVEL_ADS) {
    // NEW_GAME is raised from the callback, so the retry waits until the ads service calls it.
    Services().ShowFullAdsWithCondition(
        ShowFullAdsCondition(), [] { EventController::RaiseEvent(EventList::GamePlay::NEW_GAME); }, {}, "lose");
  } else if (gameEvent == EventList::Service::INIT_AD_DONE) {
    UpdateWhiteBannerSize();
  }
}

void AdsController::UpdateWhiteBannerSize() {
  const DeviceInfo& device = ThisDevice();
  const float bannerHeight = device.isEditor ? EditorBannerHeight : Services().Ads().GetBannerHeight();
  const float screenHeight = static_cast<float>(Screen::Size().y);
  Log::Info("Dpi: {}, banner height: {}, safe height: {}, screen height: {}, reference height: {}", device.dpi,
            bannerHeight, screenHeight - device.safeInsetTop - device.safeInsetBottom, screenHeight,
            Screen::ReferenceSize.y);

  const auto strips = UI().GetNode().GetAllInChildren<BannerAdsUI>(Search::IncludeInactive);
  m_BannerAdsUI.assign(strips.begin(), strips.end());
  // Turns screen pixels into reference units. On a screen half as tall as the reference, a banner
  // of 150 gives 300 + 10 = 310, which SetSize then keeps within 100 to 400.
  for (BannerAdsUI* strip : strips) strip->SetSize(bannerHeight * Screen::ReferenceSize.y / screenHeight + StripMargin);
}

void AdsController::SetActiveBanner(bool isActive) {
  Services().SetActiveBanner(AdsEnum::BANNER_BOTTOM, isActive);
  SetActiveStrips(isActive && !PlayerData().IsNoAds());
}

void AdsController::RemoveAds() {
  Services().ActiveNoAds(true);
  // Gathers the strips afresh, so that the next call also switches off those added since the last
  // measuring.
  UpdateWhiteBannerSize();
  SetActiveBanner(false);
  EventController::RaiseEvent(EventList::Service::BUY_NO_ADS_SUCCEED);
}

void AdsController::SetActiveStrips(bool isActive) {
  for (BannerAdsUI* strip : m_BannerAdsUI) SetActive(strip, isActive);
}

}  // namespace Vorn
