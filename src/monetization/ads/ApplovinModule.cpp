/*
 * Serves banner, interstitial and rewarded ads through the mediation SDK, with header bidding
 * where a slot is set. Loads and shows fail until the SDK's start callback sets m_IsInit. For
 * full-screen ads, Load and Show leave the caller's callback in the format's FullScreen state, and
 * a later SDK notice answers it by way of OnNotice and OnFullScreenNotice. Each format therefore
 * holds at most one waiting load callback and one waiting show callback.
 */
#include "monetization/ads/ApplovinModule.h"

#include "engine/log/Log.h"
#include "engine/log/Masked.h"
#include "monetization/ads/OnMainThread.h"
#include "platform/Analytics.h"
#include "platform/Preferences.h"

namespace Vorn {
namespace {
constexpr int MaxImmediateRetries = 3;

AdMediation& Sdk() { return *Host().ads; }

// A format that is neither banner nor interstitial gets the reward id, which is why GetInfo keeps
// formats beyond REWARD away from here.
const std::string& UnitOf(const AdsPlatformConfig& ids, AdsEnum format) {
  return IsBanner(format) ? ids.bannerID : format == AdsEnum::INTERSTITIAL ? ids.interstitialID : ids.rewardID;
}

void LogIds(const char* sdk, const AdsPlatformConfig& ids) {
  Log::Info("{} app: {}, banner: {}, interstitial: {}, reward: {}", sdk, Masked(ids.appID), ids.bannerID,
            ids.interstitialID, ids.rewardID);
}

// Empties the slot before the callback can run, so a callback that asks for another ad can store a
// new one there without losing it, and none is answered twice.
void Answer(AdsCallback& pending, const AdsEventArgs& result) {
  AdsStateData::SafeInvoke(std::exchange(pending, {}), result);
}
}  // namespace

void ApplovinModule::Init(const AdsConfig& adsConfig, const AmazonConfig& amazonConfig, bool isAcceptConsent,
                          bool isAutoReload, std::function<void(bool)> afterInitCallback) {
  m_Config = adsConfig.Running();
  m_AmazonConfig = amazonConfig.Running();
  m_IsAcceptConsent = isAcceptConsent;
  m_IsAutoReload = isAutoReload;
  LogIds("Mediation", m_Config);
  LogIds("Header bidding", m_AmazonConfig);
  if (!m_AmazonConfig.appID.empty())
    Host().headerBidder->Initialize({m_AmazonConfig.appID, "mediation", {"1.0", "2.0", "3.0"}});
  // On this way out afterInitCallback is not called.
  if (m_Config.appID.empty()) return;

  Sdk().SetVerboseLogging(Host().preferences->GetInt(APPLOVIN_VERBOSE_LOGGING) != 0);
  Sdk().Initialize(m_Config.appID, OnMainThread(*this, [this, afterInitCallback](ConsentDialogState) {
                     // The flag and the listener are set before afterInitCallback, so a callback
                     // that loads an ad at once is not refused and gets its notices.
                     m_IsInit = true;
                     Sdk().SetHasUserConsent(true);  // the module is only built behind the consent gate
                     Sdk().Listen(OnMainThread(*this, [this](const AdNotice& notice) { OnNotice(notice); }));
                     if (afterInitCallback) afterInitCallback(true);
                   }));
}

std::string ApplovinModule::GetInfo(AdsEnum format) const {
  return format <= AdsEnum::REWARD ? UnitOf(m_Config, format) : "ApplovinAds";
}

void ApplovinModule::Load(AdsEnum format, AdsCallback loadCallback) {
  if (!m_IsInit) return Answer(loadCallback, AdsEventArgs::FAIL);
  if (GetInfo(format).empty()) return Answer(loadCallback, AdsEventArgs::FAIL_NO_ID);
  if (IsBanner(format)) {
    // Only the newest banner request may create the banner. If request 2 comes while request 1
    // still waits for its bid, the counter is 2 when the first bid arrives, and request 1 ends
    // without creating a banner or calling back.
    return AskForBid(format, [this, format, loadCallback, request = ++m_LatestBannerRequest] {
      if (request != m_LatestBannerRequest) return;
      Sdk().CreateBanner(m_Config.bannerID, ConvertBannerPos(format));
      AdsStateData::SafeInvoke(loadCallback, AdsEventArgs::DONE);
    });
  }
  FullScreen& ad = StateOf(format);
  const Action load = [this, &ad, loadCallback] { LoadFullScreen(ad, loadCallback); };
  // A bid is asked for only before a format's first load. The exchange clears the flag, so retries
  // and later loads go straight to LoadFullScreen.
  std::exchange(ad.isFirstLoad, false) ? AskForBid(format, load) : load();
}

// Continues at once when the format has no slot, and otherwise after the bidder answers, with or
// without a bid, so a lost bid does not stop the ad. The answer is attached to the ad unit before
// the load that is to use it.
void ApplovinModule::AskForBid(AdsEnum format, Action then) {
  const std::string& slot = UnitOf(m_AmazonConfig, format);
  if (slot.empty()) return then();
  Host().headerBidder->RequestBid(
      {slot, 320, IsBanner(format) ? 50 : 480, !IsBanner(format)},
      OnMainThread(*this, [this, format, then](const HeaderBidder::Answer& answer) {
        Sdk().SetExtraParameter(GetInfo(format), answer.isBid ? "amazon_ad_response" : "amazon_ad_error", answer.text);
        then();
      }));
}

void ApplovinModule::LoadFullScreen(FullScreen& ad, AdsCallback loadCallback) {
  // A newer request takes the place of a waiting callback even while a load is running, and that
  // load then answers the newer one.
  ad.onLoad = std::move(loadCallback);
  if (ad.isLoading) return;
  if (IsLoaded(ad.format)) return Answer(ad.onLoad, AdsEventArgs::DONE);
  ad.isLoading = true;
  ad.isLoaded = false;
  Sdk().Load(ad.sdkFormat, GetInfo(ad.format));
}

void ApplovinModule::Show(AdsEnum format, AdsCallback showCallback) {
  if (!m_IsInit) return Answer(showCallback, AdsEventArgs::FAIL);
  if (IsBanner(format)) {
    Sdk().SetBannerVisible(m_Config.bannerID, true);
    return Answer(showCallback, AdsEventArgs::DONE);
  }
  if (!IsLoaded(format))
    return Answer(showCallback, format == AdsEnum::REWARD ? AdsEventArgs::FAIL_NOT_LOADED : AdsEventArgs::FAIL);
  FullScreen& ad = StateOf(format);
  ad.onShow = std::move(showCallback);
  Sdk().Show(ad.sdkFormat, GetInfo(format));
}

bool ApplovinModule::IsLoaded(AdsEnum format) const {
  // A banner counts as loaded as soon as the SDK is up. A full-screen ad also needs the network,
  // so one that is ready does not count while offline.
  return m_IsInit && (IsBanner(format) || (Sdk().IsReady(GetInfo(format)) && Sdk().IsNetworkReachable()));
}

void ApplovinModule::Hide(AdsEnum format) {
  if (m_IsInit && IsBanner(format)) Sdk().SetBannerVisible(m_Config.bannerID, false);
}

// Turns the SDK's height into pixels: on Android at 320 dpi the density is 2, so a height of 50
// gives 100.
float ApplovinModule::GetBannerHeight() const {
  const float height = Sdk().AdaptiveBannerHeight();
  const float density =
      ThisDevice().platform == RuntimePlatform::Android ? ThisDevice().dpi / 160 : Sdk().ScreenDensity();
  Log::Info("Adaptive banner height: {}, density: {}", height, density);
  return height * density;
}

void ApplovinModule::OnNotice(const AdNotice& notice) {
  // Revenue is handled first because it concerns banners too, while their other notices are only
  // logged.
  if (notice.kind == AdNotice::Kind::RevenuePaid) return OnAdRevenuePaidEvent(notice);
  Log::Info("{} ad: {} {}", EnumName(notice.format), EnumName(notice.kind), notice.errorCode);
  if (notice.format != AdFormat::Banner)
    OnFullScreenNotice(notice.format == AdFormat::Rewarded ? m_RewardAds : m_FullAds, notice);
}

void ApplovinModule::OnFullScreenNotice(FullScreen& ad, const AdNotice& notice) {
  const bool isInterstitial = ad.format == AdsEnum::INTERSTITIAL;
  switch (notice.kind) {
    case AdNotice::Kind::Loaded:
      ad.isLoading = false;
      ad.isLoaded = true;
      return Answer(ad.onLoad, AdsEventArgs::DONE);
    case AdNotice::Kind::LoadFailed:
      ad.Reset();
      Answer(ad.onLoad, AdsEventArgs::FAIL);
      // The first three failed loads are each followed by a reload, and the fourth is not. A
      // successful load does not set the count back; ResetLoadCount does. The reload carries no
      // callback, as the caller has already been told of the failure.
      if (ad.retries == MaxImmediateRetries) return;
      Log::Info("Reload {} after failed to load:{}", ad.name, ++ad.retries);
      return Load(ad.format);
    case AdNotice::Kind::DisplayFailed:
      ad.Reset();
      Answer(ad.onShow, AdsEventArgs::FAIL);
      if (isInterstitial && m_IsAutoReload) Load(ad.format);
      return;
    case AdNotice::Kind::Hidden:
      ad.Reset();
      // A rewarded ad's request stays open: the reward may be reported after the ad has closed.
      if (isInterstitial) Answer(ad.onShow, AdsEventArgs::DONE);
      if (m_IsAutoReload) Load(ad.format);
      return;
    // The callback is taken out before it is called, so a repeated notice for the same show finds
    // none and grants nothing more.
    case AdNotice::Kind::RewardReceived:
      // Already on the main thread: the reward is granted, and saved, in the frame that it arrives in.
      if (AdsCallback reward = std::exchange(ad.onShow, {})) reward(AdsEventArgs::DONE_NO_SKIP);
      return;
    default:
      return;
  }
}

void ApplovinModule::OnAdRevenuePaidEvent(const AdNotice& notice) {
  Log::Warning("Ad revenue: {}, country: {}, network: {}, unit: {}, placement: {}", notice.revenue, notice.countryCode,
               notice.networkName, notice.unitId, notice.placement);
  // The format is told from the ad unit's id. An id that matches neither full-screen unit counts
  // as the bottom banner here, while EventName gives an unknown id the plain "rev".
  const AdsEnum format = notice.unitId == m_Config.interstitialID ? AdsEnum::INTERSTITIAL
                         : notice.unitId == m_Config.rewardID     ? AdsEnum::REWARD
                                                                  : AdsEnum::BANNER_BOTTOM;
  if (onAdRevenueAction) onAdRevenueAction(format, static_cast<float>(notice.revenue));
  if (pushEventAction) pushEventAction(EventName(notice.unitId), notice);
  AdjustTrackAdRevenue(notice);
}

void ApplovinModule::AdjustTrackAdRevenue(const AdNotice& notice) {
  Host().attribution->TrackAdRevenue(
      {"applovin_max_sdk", notice.revenue, "USD", notice.networkName, notice.unitId, notice.placement});
  Log::Warning("Tracked ad revenue: {} USD, network: {}, unit: {}", notice.revenue, notice.networkName, notice.unitId);
}

std::string ApplovinModule::EventName(const std::string& unitId) const {
  if (unitId == m_Config.bannerID) return "rev_banner_ad";
  if (unitId == m_Config.interstitialID) return "rev_full_ad";
  return unitId == m_Config.rewardID ? "rev_reward_ad" : "rev";
}

}  // namespace Vorn
