/*
 * Runs a booted game against the sandbox ads and checks when interstitials, rewarded ads and the
 * banner appear, what they pay and what they report. Many tests boot at a level, let Pass move the
 * clock just short of a limit or beyond it, and then ask BreakShowsAd whether a break in play was
 * interrupted. The limits count from earlier ads, so the order of steps within a test matters. The
 * Waterfall test needs no game: it hands EcpmAdsModule options that merely count calls, to see
 * which one gets loaded and shown.
 */
#include <thread>

#include "ShopTest.h"
#include "core/events/ModuleController.h"
#include "core/player/Game.h"
#include "home/level_end/PopupLevelLose.h"
#include "home/level_end/PopupLevelWin.h"
#include "host/sandbox/SandboxAds.h"
#include "monetization/ads/AdsMock.h"
#include "monetization/ads/EcpmAdsModule.h"
#include "monetization/segments/UserSegmentController.h"
#include "platform/Preferences.h"

namespace Vorn {
namespace {
struct Ads : ShopTest {
  void BootWithAds(int level) {
    BootAt(level);
    Sandbox::WaitForAdsLoaded(*this);
  }
  /// Real time passes, without the frames.
  void Pass(double seconds) {
    Wait(1);  // the next ad loads
    // One second has already been waited above, so the sum is the time asked for. The argument
    // must be at least 1, or the clock would be moved back.
    GetClock().Advance(seconds - 1);
    Frames();
  }
  /// A break in play: whether it showed an interstitial. Either way the game must go on, once.
  bool BreakShowsAd() {
    int continued = 0;
    Services().ShowFullAdsWithCondition(ShowFullAdsCondition(), [&] { ++continued; }, {}, "win");
    const bool isShown = Sandbox::IsAdShowing();
    // While an ad is up the continuation must still be held back (0 calls); without one it must
    // have run before the call returned (1 call).
    EXPECT_EQ(continued, isShown ? 0 : 1);
    if (isShown) Sandbox::SitThroughAd(*this);
    EXPECT_EQ(continued, 1);
    return isShown;
  }
  void OpenLivesPopup() {
    // One life leaves room for more, so a paid reward shows as 1 turning into 2.
    Wallet().SetResource(ResourceType::Live, 1);
    TapAndWait("btnLive");
  }
};

TEST_F(Ads, NoInterstitialInTheFirstMinuteUpToLevelSevenOrSoonAfterARewardedAd) {
  BootWithAds(8);
  // Brings the clock to 58 seconds however long the boot took; the 2 seconds passed below then
  // complete the minute.
  Pass(58 - Time::Real());
  EXPECT_FALSE(BreakShowsAd());
  Pass(2);
  // The minute is over, so this refusal comes from the level alone: level 8 gets its ad straight
  // afterwards.
  PlayerData().level = 7;
  EXPECT_FALSE(BreakShowsAd());
  PlayerData().level = 8;
  EXPECT_TRUE(BreakShowsAd());

  // 200 seconds put the last interstitial far behind, so it is the rewarded ad that blocks the
  // next break: refused after 59 seconds, allowed after 61.
  Pass(200);
  Services().ShowRewardAds({}, {}, false, "lives");
  Sandbox::SitThroughAd(*this);
  Pass(59);
  EXPECT_FALSE(BreakShowsAd());
  Pass(2);
  EXPECT_TRUE(BreakShowsAd());
}

TEST_F(Ads, TheGapBetweenInterstitialsFollowsTheLevelAndThePayersSegment) {
  BootWithAds(8);
  Pass(61);
  ASSERT_TRUE(BreakShowsAd());
  using enum SegmentStatus;
  // Level, segment test on or off, pay status, expected gap in seconds. With the test off the
  // status has no say: level 21 gives 60 for NonPay and HighPay alike. With it on, LowPay waits
  // 300 and HighPay 600.
  const std::tuple<int, bool, SegmentStatus, int> cases[]{{20, false, NonPay, 120}, {21, false, NonPay, 60},
                                                          {21, false, HighPay, 60}, {21, true, NonPay, 60},
                                                          {21, true, LowPay, 300},  {9, true, HighPay, 600}};
  for (const auto& [level, isSegmentTestOn, status, gap] : cases) {
    PlayerData().level = level;
    Game().isUserSegment = isSegmentTestOn;
    UserSegmentController::Instance()->Record().segmentStatus = status;
    // For a gap of 120 the break at 119 seconds is refused and the one at 121 shows its ad, so a
    // refusal must not restart the gap. That ad is also the starting point for the next row.
    Pass(gap - 1);
    EXPECT_FALSE(BreakShowsAd()) << gap;
    Pass(2);
    EXPECT_TRUE(BreakShowsAd()) << gap;
  }
  // One ad before the loop and one for each of the six rows; the refused breaks are not reported.
  EXPECT_EQ(Services().GetEventCount("show_full_ad"), 7);
  EXPECT_EQ(Services().GetEventCount("sfa"), 7);
}

TEST_F(Ads, TheShortFormsShowUnderTheirGapAndAlwaysGoOn) {
  BootWithAds(30);
  Pass(100);
  int continued = 0;
  const auto goOn = [&] { ++continued; };
  Services().ShowFullAdsWithTime(60, "win", goOn);
  ASSERT_TRUE(Sandbox::IsAdShowing());
  Sandbox::SitThroughAd(*this);
  EXPECT_EQ(continued, 1);
  Pass(30);
  Services().ShowFullAdsWithTime(60, "win", goOn);
  EXPECT_FALSE(Sandbox::IsAdShowing());
  EXPECT_EQ(continued, 2) << "inside the gap it goes on at once";
  Services().ShowFullAds("exit", goOn);
  ASSERT_TRUE(Sandbox::IsAdShowing()) << "the plain form knows no gap";
  Sandbox::SitThroughAd(*this);
  EXPECT_EQ(continued, 3);
}

TEST_F(Ads, NoAdsEndsInterstitialsAndTheBannerButNotRewardedAds) {
  BootWithAds(30);
  Pass(100);
  UI().SafeActiveAds(true);
  EXPECT_TRUE(Sandbox::IsBannerShowing());
  OpenShop();
  Sandbox::Buy(*this, Product("no_ads"));
  EXPECT_FALSE(Sandbox::IsBannerShowing());
  UI().SafeActiveAds(true);
  EXPECT_FALSE(Sandbox::IsBannerShowing() || UI().GetNode().Find("BannerAdsUI")->IsActiveSelf());
  // The general condition still allows an ad here, which pins the refusal below on the purchase.
  ASSERT_TRUE(ShowFullAdsCondition());
  EXPECT_FALSE(BreakShowsAd());
  Services().ShowRewardAds({}, {}, false, "lives");
  EXPECT_TRUE(Sandbox::IsAdShowing());
}

TEST_F(Ads, ARewardedAdPaysOnlyWhenWatchedToTheEnd) {
  BootWithAds(3);
  OpenLivesPopup();
  Tap("m_BtnWatchAd");
  Wait(4.5);
  // Leaves the ad before its end, so the life count has to stay at 1.
  Sandbox::SkipAd(*this);
  EXPECT_EQ(Count(ResourceType::Live), 1);
  Sandbox::WaitForAdsLoaded(*this);
  Tap("m_BtnWatchAd");
  Sandbox::SitThroughAd(*this);
  EXPECT_EQ(Count(ResourceType::Live), 2);
  // The skipped ad earns revenue too: two revenue events stand against a single show event, and
  // 0.03 is the sum over both ads.
  EXPECT_EQ(Services().GetEventCount("show_reward_ad"), 1);
  EXPECT_EQ(Services().GetEventCount("rev_reward_ad"), 2);
  EXPECT_FLOAT_EQ(Services().Record().revRewardAd, 0.03f);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Ads, AfterASkippedDoubleRewardNextStillPaysOnceAtItsTapBeforeItsInterstitial) {
  BootWithAds(9);
  Pass(100);
  const int gold = Count();
  UI().ShowPopup<PopupLevelWin>();
  Wait(0.4);
  Tap("btnGetX2");
  Sandbox::SkipAd(*this);
  Tap("btnNext");
  ASSERT_TRUE(Sandbox::IsAdShowing());
  // The 40 gold are there while the ad still covers the game, so the tap pays them and not the
  // closing of the ad. The same total after closing rules out a second payment.
  EXPECT_EQ(Count(), gold + 40);
  Sandbox::SitThroughAd(*this);
  EXPECT_EQ(Count(), gold + 40);
}

TEST_F(Ads, ARetryStartsOnceItsInterstitialHasClosed) {
  BootWithAds(9);
  Pass(100);
  UI().ShowPopup<PopupLevelLose>();
  Wait(0.4);
  TapAndWait("btnRetry");
  // The interstitial is still open, so the level must not have been loaded behind it.
  EXPECT_FALSE(Scenes::Find("Game"));
  Sandbox::SitThroughAd(*this);
  Wait(0.5);
  EXPECT_TRUE(Scenes::Find("Game"));
}

TEST_F(Ads, OfflineItRetriesThreeTimesThenPollsAndSaysThatNoAdIsReady) {
  options.configure = [](Platform& platform, DeviceInfo&) {
    // Set before the game starts, so that its very first load requests already fail.
    dynamic_cast<SandboxAds&>(*platform.ads).isOnline = false;
    platform.preferences->Set(ModuleController::LOG_ENABLED_KEY, 1);
  };
  BootAt(9);
  Wait(8);
  EXPECT_TRUE(HasLogged("Reload full ad after failed to load:3") && HasLogged("Reload reward after failed to load:3"));
  EXPECT_FALSE(HasLogged("failed to load:4"));
  EXPECT_TRUE(HasLogged("mediation-banner"));
  EXPECT_FALSE(HasLogged("sandbox-mediation-key") || HasLogged("sandbox-bidder-key"));

  Pass(100);
  EXPECT_FALSE(BreakShowsAd());
  OpenLivesPopup();
  Tap("m_BtnWatchAd");
  EXPECT_THAT(Texts(), Contains("The ads is not ready"));
  dynamic_cast<SandboxAds&>(*Host().ads).isOnline = true;
  // Nothing is relaunched: the polling has to notice the connection and have an ad ready within
  // 3.6 seconds.
  Wait(3.6);
  Tap("m_BtnWatchAd");
  EXPECT_TRUE(Sandbox::IsAdShowing());
}

TEST_F(Ads, ABuildWithoutAdsRewardsAtOnce) {
  options.content["ads.json"] = R"({"IsNoAds": true})";
  BootWithAds(9);
  Pass(100);
  EXPECT_FALSE(BreakShowsAd());
  OpenLivesPopup();
  Tap("m_BtnWatchAd");
  EXPECT_EQ(Count(ResourceType::Live), 2);
}

TEST_F(Ads, ANoticeFromAnotherThreadChangesNothingUntilTheNextFrame) {
  struct TappedAds : SandboxAds {
    // The assignment keeps a copy of the listener and hands the same one on, so the sandbox works
    // as usual while the test can call it from its own thread.
    void Listen(std::function<void(const AdNotice&)> listener) override { SandboxAds::Listen(tell = listener); }
    std::function<void(const AdNotice&)> tell;
  };
  options.configure = [](Platform& platform, DeviceInfo&) { platform.ads = std::make_shared<TappedAds>(); };
  BootWithAds(3);
  // The join returns after the listener has run, so the zero checked next means that the notice is
  // held for a frame, not that it has yet to arrive.
  std::thread(dynamic_cast<TappedAds&>(*Host().ads).tell,
              AdNotice{AdNotice::Kind::RevenuePaid, AdFormat::Rewarded, "unknown unit", "", 0.5})
      .join();
  EXPECT_EQ(Services().Record().revTotalAd, 0);
  Frames();
  // The unit is unknown, and its revenue is booked under the banner although the notice says
  // Rewarded.
  EXPECT_EQ(Services().Record().revBannerAd, 0.5f);
  for (const char* event : {"rev", "rev_all_ad", "ad_impression"})
    EXPECT_EQ(Services().GetEventCount(event), 1) << event;
}

struct Waterfall : EngineTest {
  // An ad source with a fixed price and a fixed answer to whether it has an ad. Load and Show
  // count without using their callbacks, so the module hears of no success or failure and can move
  // on to the next option only as time passes.
  struct Option : AdsMock {
    Option(double price, bool hasAd) : AdsMock(hasAd), ecpm(price) {}
    double GetEcpm(AdsEnum) const override { return ecpm; }
    void Load(AdsEnum, AdsCallback) override { ++loads; }
    void Show(AdsEnum, AdsCallback) override { ++shows; }
    double ecpm;
    int loads = 0, shows = 0;
  };
};

TEST_F(Waterfall, LoadsDownToTheFirstAdInHandAndShowsTheBest) {
  const auto fallback = std::make_shared<Option>(2, true), high = std::make_shared<Option>(9, false),
             middle = std::make_shared<Option>(7, false), loaded = std::make_shared<Option>(5, true),
             low = std::make_shared<Option>(3, false);
  EcpmAdsModule ads(NewNode().Add<Component>(), fallback, {high, middle, loaded, low});
  ads.Load(AdsEnum::REWARD);
  ads.Show(AdsEnum::REWARD);
  // Until SetUseEcpm is called the prices are ignored, and the fallback takes both the load and
  // the show.
  EXPECT_EQ(fallback->loads + fallback->shows, 2);

  ads.SetUseEcpm(AdsEnum::REWARD, true);
  ads.Load(AdsEnum::REWARD);
  Wait(2.4);
  // The dearest option (9) is asked first, and after 2.4 seconds the next (7) is still waiting its
  // turn. By 12.4 seconds it has been asked too, and the walk ends at the one priced 5: it has an
  // ad in hand, so neither it nor the one at 3 gets a request.
  EXPECT_EQ(std::pair(high->loads, middle->loads), std::pair(1, 0));
  Wait(10);
  EXPECT_EQ(std::tuple(middle->loads, loaded->loads, low->loads), std::tuple(1, 0, 0));
  ads.Show(AdsEnum::REWARD);
  EXPECT_EQ(loaded->shows, 1);

  // At 10 the fallback outranks the option at 9 and has an ad, so nothing is requested above it
  // and the count of 1 stays. Its two shows are this one and the one before prices were in use.
  fallback->ecpm = 10;
  ads.Load(AdsEnum::REWARD);
  ads.Show(AdsEnum::REWARD);
  EXPECT_EQ(std::pair(high->loads, fallback->shows), std::pair(1, 2));
}

}  // namespace
}  // namespace Vorn
