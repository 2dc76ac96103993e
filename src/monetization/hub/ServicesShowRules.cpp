// The services hub's rules for showing full-screen ads.
#include "core/base/Pool.h"
#include "core/config/GameConst.h"
#include "core/events/EventController.h"
#include "core/player/Game.h"
#include "core/player/PlayerSecret.h"
#include "core/ui/Toast.h"
#include "monetization/ads/AdsSettings.h"
#include "monetization/ads/IAdsService.h"
#include "monetization/segments/UserSegmentController.h"
#include "services/analytics/TrackingEvents.h"
#include "services/hub/ServiceData.h"
#include "services/hub/ServicesController.h"

namespace Vorn {
namespace {
constexpr int LowPayGap = 300, HighPayGap = 600;
/// Ads are counted out in events up to here.
constexpr int LastCountedAd = 99;

void Run(const Action& action) {
  if (action) action();
}

// LowPay players get a gap of 300 and HighPay players 600. NonPay players, and everyone while
// isUserSegment is off, get one by level, with LevelSfa2 itself still on the first cooldown.
int InterstitialGap() {
  const SegmentStatus status =
      GameAccess::Game().isUserSegment ? UserSegmentController::Instance()->Status() : SegmentStatus::NonPay;
  if (status != SegmentStatus::NonPay) return status == SegmentStatus::HighPay ? HighPayGap : LowPayGap;
  return GameAccess::PlayerData().level <= GameConst::LevelSfa2 ? GameConst::TimeCooldownSfa1
                                                                : GameConst::TimeCooldownSfa2;
}
}  // namespace

bool GameAccess::ShowFullAdsCondition() {
  return PlayerData().level > GameConst::ShowSfaLevel && Services().ConditionWithRa() &&
         Services().IsCanShowFullAdsWithTime(InterstitialGap());
}

bool ServicesController::IsConfigNoAds() const { return Pool::Get<AdsSettings>().IsNoAds; }
bool ServicesController::AreInterstitialsOff() { return IsConfigNoAds() || Record().isNoAds; }

void ServicesController::ResetTimeShowFullAds() { m_LastFullAdsTime = Time::Real(); }
void ServicesController::ResetTimeShowRewardAds() { m_LastRewardAdsTime = Time::Real(); }

// The comparison is strict, unlike in HasGapPassed: at exactly the cooldown it is still too early.
bool ServicesController::ConditionWithRa() const {
  return Time::Real() - m_LastRewardAdsTime > GameConst::TimeCooldownSfaAfterRa;
}

// A negative time means that no interstitial has been shown yet, so the first need not wait. Later
// ones pass from the exact second on: after an ad at 100, a gap of 300 has passed at 400.
bool ServicesController::HasGapPassed(double seconds) const {
  return m_LastFullAdsTime < 0 || Time::Real() - m_LastFullAdsTime >= seconds;
}

bool ServicesController::IsCanShowFullAds() { return Ads().IsLoaded(AdsEnum::INTERSTITIAL); }
// In the editor a flag of the hub decides, and the ads service is not asked.
bool ServicesController::IsRewardLoaded() {
  return ThisDevice().isEditor ? m_IsRewardLoaded : Ads().IsLoaded(AdsEnum::REWARD);
}

// The result tells whether an ad was requested, not whether it appeared: a failed show still gives
// true. On false closeCallback has already run, so callers can leave the next step to it in both
// cases.
bool ServicesController::ShowFullAdsWithCondition(bool condition, Action closeCallback, Action canShowCallback,
                                                  const std::string& position) {
  if (AreInterstitialsOff() || !condition) {
    Run(closeCallback);
    return false;
  }
  ShowFullAds(std::move(closeCallback), std::move(canShowCallback), {}, position);
  return true;
}

// Whatever the service answers, closeCallback runs last, after canShowCallback or
// cantShowCallback. With interstitials off it runs alone and at once.
void ServicesController::ShowFullAds(Action closeCallback, Action canShowCallback, Action cantShowCallback,
                                     const std::string& position) {
  if (AreInterstitialsOff()) {
    Log::Info("show full ads");
    return Run(closeCallback);
  }
  // The callbacks are captured by copy because the answer can come after this method has returned.
  Ads().Show(AdsEnum::INTERSTITIAL, Guard([=, this](const AdsEventArgs& result) {
               if (result.isSuccess) OnInterstitialShown(position);
               Run(result.isSuccess ? canShowCallback : cantShowCallback);
               Run(closeCallback);
             }));
}

void ServicesController::OnInterstitialShown(const std::string& position) {
  PushEvent("show_full_ad", position, 1);
  PushEvent(TrackingEvent::Sfa(position));
  ResetTimeShowFullAds();
  if (const int count = GetEventCount("show_full_ad"); count >= 1 && count <= LastCountedAd)
    EventController::RaiseEvent(EventList::Service::PUSH_SHOW_INTER, {.p0 = std::int64_t{count}});
}

// closeCallback is the rewarded path. In the editor, or with ads turned off, it runs without an
// ad, and the cooldown after reward ads starts all the same. With no ad loaded the player gets a
// toast and neither callback runs.
void ServicesController::ShowRewardAds(Action closeCallback, Action skipCallback, bool isResetInterCD,
                                       const std::string& position) {
  if (ThisDevice().isEditor || IsConfigNoAds() || Record().isNoAdsReward) {
    Run(closeCallback);
    return ResetTimeShowRewardAds();
  }
  if (!IsRewardLoaded()) return Pool::Find<ToastGroup>()->Notify().ShowAdsNotReady();
  Log::Info("Show reward ads");
  Ads().Show(AdsEnum::REWARD, Guard([=, this](const AdsEventArgs& result) {
               // A skipped ad is still a success, so it too can push back the next interstitial.
               if (result.isSuccess && isResetInterCD) ResetTimeShowFullAds();
               if (result.isSuccess) OnRewardedAdShown(position);
               // Only a success that is marked as not skipped pays out; isSkip is true by default,
               // and failures also end in skipCallback.
               Run(result.isSuccess && !result.isSkip ? closeCallback : skipCallback);
             }));
}

void ServicesController::OnRewardedAdShown(const std::string& position) {
  ResetTimeShowRewardAds();
  PushEvent("show_reward_ad", position, 1);
  PushEvent(TrackingEvent::Ra(position));
  const int count = GetEventCount("show_reward_ad");
  // Up to 99 GetMilestone gives 10, so every fifth ad is reported: reward_5, reward_10 and so on
  // to reward_95. A count of 7 leaves 7 % 5 = 2 and sends nothing.
  if (count >= 1 && count <= LastCountedAd && count % (GetMilestone(count) / 2) == 0)
    PushEvent(fmt::format("reward_{}", count));
}

// Finds the largest power of ten that is not above the number, but at least 10: 7 and 99 give 10,
// 250 gives 100 and 1000 gives 1000.
int ServicesController::GetMilestone(int number) {
  int value = 10;
  while (number / value >= 10) value *= 10;
  return value;
}

}  // namespace Vorn
