// The services hub's ads service: its slot, its set-up and the banner.
#include "core/base/Pool.h"
#include "core/events/EventController.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "monetization/ads/AdsMock.h"
#include "monetization/ads/ApplovinModule.h"
#include "monetization/ads/BannerStrips.h"
#include "services/hub/ServiceData.h"
#include "services/hub/ServicesController.h"

namespace Vorn {
namespace {
constexpr double PollSeconds = 3;
constexpr int StripSortingOrder = 20;

RevAdType RevenueKind(AdsEnum format) {
  return IsBanner(format) ? RevAdType::BANNER : format == AdsEnum::REWARD ? RevAdType::REWARD : RevAdType::INTER;
}

// Sends one paid impression as three events: one under the given name, rev_all_ad with that name
// as its ad_type, and ad_impression. Each carries the full revenue, so adding up across event
// names would count it three times.
void PushAdRevenue(ServicesController& services, const std::string& eventName, const AdNotice& ad) {
  const auto value = static_cast<float>(ad.revenue);
  services.PushEvent(eventName, value,
                     {{"revenue", ad.revenue}, {"ad_unit_id", ad.unitId}, {"network_name", ad.networkName}});
  services.PushEvent("rev_all_ad", value, {{"ad_type", eventName}, {"network_name", ad.networkName}});
  services.PushEvent("ad_impression", value,
                     {{"ad_platform", "AppLovin"},
                      {"ad_source", ad.networkName},
                      {"ad_unit_name", ad.unitId},
                      {"ad_format", ad.formatName},
                      {"value", ad.revenue},
                      {"currency", "USD"}});
}
}  // namespace

// Callers need no null check: before set-up they get a mock. InitAdsAfterGDPR replaces the object,
// so fetch the service anew instead of keeping the reference.
IAdsService& ServicesController::Ads() {
  if (!m_Ads) m_Ads = std::make_shared<AdsMock>(false);
  return *m_Ads;
}

void ServicesController::InitAdsAfterGDPR() {
  const auto& settings = Pool::Get<AdsSettings>();
  if (ThisDevice().isEditor) {
    m_Ads = std::make_shared<AdsMock>(settings.IsEditorAdsLoaded);
    return EventController::RaiseEvent(EventList::Service::INIT_AD_DONE);
  }
  const auto ads = std::make_shared<ApplovinModule>();
  m_Ads = ads;
  // Both revenue hooks are set before Init, so they are in place when the first ad pays.
  ads->pushEventAction = std::bind_front(PushAdRevenue, std::ref(*this));
  ads->onAdRevenueAction = [this](AdsEnum format, float revenue) {
    Record().OnAdRevenue(RevenueKind(format), revenue);
  };
  // A failed start does not raise INIT_AD_DONE from here.
  ads->Init(settings.ApplovinConfig, settings.AmazonConfig, true, true, [this](bool isReady) {
    if (isReady) RaiseInitEvent(EventList::Service::INIT_AD_DONE);
  });
  Log::Info("Ads:{}", TypeName<ApplovinModule>());
  ads->SetOnClick(AdsEnum::BANNER_BOTTOM, [this] { PushEvent("click_banner_ads"); });
  RequestUserIdfa();
}

void ServicesController::OnAdsReady() {
  // The banner is loaded early but kept hidden until SetActiveBanner turns it on.
  Ads().Load(bannerPos);
  SetActiveBanner(bannerPos, false);
  StartRoutine(IE_LoadAd());
}

// Asks again every 3 seconds of real time, so a used or failed ad is replaced without its own
// retry. Load is called even when an ad is ready, and the service has to put up with that. Since
// isNoAds is read each round, setting it stops interstitial requests from the next round, while
// reward ads go on.
Routine ServicesController::IE_LoadAd() {
  while (true) {
    Ads().Load(AdsEnum::REWARD);
    if (!Record().isNoAds) Ads().Load(AdsEnum::INTERSTITIAL);
    co_await RealSeconds(PollSeconds);
  }
}

// Hiding works for everyone; showing is silently skipped for players with no-ads.
void ServicesController::SetActiveBanner(AdsEnum bannerType, bool isActive) {
  if (!isActive)
    Ads().Hide(bannerType);
  else if (!Record().isNoAds)
    Ads().Show(bannerType);
}

void ServicesController::ActiveNoAds(bool isActive) {
  Log::Warning("----------->active no-ads: {}", isActive);
  // The flag has to change before SetActiveBanner, which reads it and would otherwise refuse to
  // bring the banner back.
  Record().isNoAds = isActive;
  SaveData();
  SetActiveBanner(AdsEnum::BANNER_BOTTOM, !isActive);
}

// The inset is in canvas units already, while the banner's pixels are converted. An inset of 34
// and a banner of 150 pixels at 3 pixels per unit give 34 + 50 = 84. A screen more than twice as
// tall as wide, such as 1080 by 2400, gets 1.2 times that, 100.8, unless its model is exempt.
float ServicesController::GetBannerHeight() {
  const DeviceInfo& device = ThisDevice();
  const bool isExempt = device.model == "iPhone10,3" || device.model == "iPhone10,6" || device.model == "iPhone11,2";
  const float factor = Screen::Size().y > 2 * Screen::Size().x && !isExempt ? 1.2f : 1;
  return factor * (device.safeInsetBottom + Ads().GetBannerHeight() / Screen::PixelsPerUnit());
}

void ServicesController::ShowWhiteBanner() {
  Node& canvas = Scenes::Active().AddChild("CanvasBanner").Add<Canvas>(StripSortingOrder);
  canvas.Instantiate<BannerAds>().SetBannerHeight(GetBannerHeight());
}

}  // namespace Vorn
