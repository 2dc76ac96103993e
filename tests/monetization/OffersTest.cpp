/*
 * Checks which offer a player sees, at which levels it interrupts, and how purchases and levels
 * played move the player between segments. The tests set a level, buy through the sandbox store or
 * raise the game's own events, and read the result from UserSegmentController, the console rows or
 * the popups. The level and the number of levels started are driven separately: ComeHomeAt and
 * BuyAt set the first, StartLevels the second.
 */
#include "ShopTest.h"
#include "core/events/ModuleController.h"
#include "core/player/Game.h"
#include "engine/ui/Label.h"
#include "monetization/segments/OfferViews.h"
#include "monetization/segments/UserSegmentController.h"
#include "monetization/store/InAppPurchaseController.h"
#include "tools/console/CheatCode.h"

namespace Vorn {
namespace {
struct Offers : ShopTest {
  // Boots with the segments on; tests of the other variant set it back to 0 before they boot.
  Offers() { options.abVariant = 1; }
  static UserSegmentController& Segments() { return *UserSegmentController::Instance(); }
  static std::string_view Offer() { return Segments().GetSegmentOffer().value_or("none"); }
  static void StartLevels(int count) {
    for (int i = 0; i < count; ++i) EventController::Notify(EventList::GamePlay::NEW_GAME);
  }
  static void ChooseTab() { EventController::RaiseEvent(EventList::GamePlay::ON_CHOOSE_TAB); }
  void ComeHomeAt(int level) {
    PlayerData().level = level;
    ChooseTab();
    EventController::RaiseEvent(EventList::GamePlay::GO_HOME);
    Wait(0.5);
  }
  void BuyAt(int level, const std::string& name) {
    PlayerData().level = level;
    InAppPurchaseController::Purchase(Product(name));
    Sandbox::ConfirmPurchase(*this);
  }
};

TEST_F(Offers, TheStarterPackOpensOnceAtElevenAndNoAdsEveryTenLevelsAfterIt) {
  options.abVariant = 0;
  BootAt(10);
  EXPECT_FALSE(CanTap("btnOffer") || CanTap("m_BtnNoAds"));
  ComeHomeAt(15);
  EXPECT_EQ(Screens().back(), "PopupBaseUserSegment");
  Tap("btnClose");
  WaitForScreen("PopupNoAds", 1);
  ClosePopups();

  std::vector<int> interrupted;
  // Coming home at 15 again shows nothing new. Level 40 is fifteen past the popup at 25 and still
  // stays quiet, while 45 shows it: the steps of ten count from 15, not from the last popup.
  for (const int level : {15, 16, 25, 26, 40, 45}) {
    ComeHomeAt(level);
    if (IsShowing("PopupNoAds")) interrupted.push_back(level);
    EXPECT_FALSE(IsShowing("PopupBaseUserSegment"));
    ClosePopups();
  }
  EXPECT_THAT(interrupted, ElementsAre(25, 45));
}

TEST_F(Offers, TheSegmentFollowsWhatWasPaidInTheLastTenLevels) {
  BootAt(3);
  EXPECT_EQ(Segments().GetTrackingLastSegment(), "");
  // Reads the first input field of a console row, as a tester would see it there.
  const auto shown = [](const char* row) {
    return ModuleController::cheatCode().GetCheatCodeParam(row)->inputParams.at(0).value;
  };
  BuyAt(30, "gold_5000");
  EXPECT_EQ(Offer(), "lowpay_normal");
  EXPECT_EQ(ModuleController::cheatCode().GetCheatCodeParam("Segment status")->dropdownParam.selected(), "LowPay");
  EXPECT_EQ(shown("Spend down segment"), "15");
  StartLevels(1);
  EXPECT_EQ(shown("Spend down segment"), "14") << "the console follows each update";
  EXPECT_EQ(Segments().TimeGameIncreaseBySegment(60), 10);
  EXPECT_EQ(Segments().TimeGameIncreaseBySegment(300), 15);
  BuyAt(40, "bundle_small");
  EXPECT_EQ(Segments().GetTrackingSegment(), "highpay_normal");
  EXPECT_EQ(Segments().GetTrackingLastSegment(), "lowpay_normal");
  EXPECT_EQ(Segments().TimeGameIncreaseBySegment(120), 30);
  // The purchases at 30 and 40 are now more than ten levels back, so this pack counts alone and
  // gives the same segment as it did at level 30.
  BuyAt(51, "gold_5000");
  Kill();
  Boot();
  EXPECT_EQ(Offer(), "lowpay_normal");

  Game().isUserSegment = false;
  EXPECT_EQ(Offer(), "none");
  EXPECT_EQ(Segments().TimeGameIncreaseBySegment(120), 0);
}

TEST_F(Offers, PlayingWithoutPayingWalksDownTheSegments) {
  BootAt(3);
  BuyAt(30, "gold_10000");
  // Levels to start without paying, and the offer that follows. The loop stops one short of each
  // number to see that nothing changes yet, then starts the last one: 29 levels keep the first
  // offer, the 30th brings highpay_low.
  const std::pair<int, const char*> steps[]{
      {30, "highpay_low"}, {30, "lowpay_normal"}, {15, "lowpay_low"}, {15, "starter_pack"}, {8, "nonpay_low"}};
  for (const auto& [budget, next] : steps) {
    StartLevels(budget - 1);
    ChooseTab();
    EXPECT_NE(Offer(), next);
    StartLevels(1);
    ChooseTab();
    EXPECT_EQ(Offer(), next);
  }
  // Buying moves the other way: each offer bought here brings back the one from a step earlier on
  // the walk down.
  Segments().OnPurchasedOffer("nonpay_low");
  EXPECT_EQ(Offer(), "starter_pack");
  Segments().OnPurchasedOffer("starter_pack");
  EXPECT_EQ(Offer(), "lowpay_low");
}

TEST_F(Offers, ABoughtOfferLeavesTheSaleAndIsFollowedByFiveQuietLevels) {
  BootAt(24);
  EXPECT_TRUE(Segments().Record().isActiveSegment);
  TapAndWait("btnOffer");
  Sandbox::Buy(*this, Product("starterpack"));
  Wait(0.5);
  EXPECT_FALSE(IsShowing("PopupBaseUserSegment"));
  ClosePopups();
  EXPECT_FALSE(CanTap("btnOffer")) << "the home button names no offer";
  // Four of the five quiet levels: coming home shows neither button nor popup. The fifth start
  // ends the pause, and the next offer opens by itself.
  StartLevels(4);
  ComeHomeAt(28);
  EXPECT_FALSE(CanTap("btnOffer") || IsShowing("PopupBaseUserSegment"));
  StartLevels(1);
  ComeHomeAt(29);
  EXPECT_TRUE(IsShowing("PopupBaseUserSegment"));
  EXPECT_THAT(Texts(), Contains("VIP Bundle"));
}

TEST_F(Offers, AnOfferCardCountsItsLivesInMinutesAndItsHelpersByTheirNumber) {
  BootAt(3);
  const auto cards =
      UI().GetPopup<PopupBaseUserSegment>().GetNode().GetAllInChildren<PanelOfferUserSegment>(Search::IncludeInactive);
  const auto card = std::ranges::find(cards, "nonpay_low", &PanelOfferUserSegment::SegmentOfferName);
  ASSERT_NE(card, cards.end());
  std::map<ResourceType, std::string> shown;
  for (const auto* reward : (*card)->GetNode().GetAllInChildren<PanelRewardUserSegment>(Search::IncludeInactive))
    shown[reward->resourceType] = reward->GetNode().GetInChildren<Label>(Search::IncludeInactive)->text;
  // The map is sorted by ResourceType, so the expected pairs must stand in the order of that enum.
  EXPECT_THAT(shown,
              ElementsAre(testing::Pair(ResourceType::Gold, "1500"), testing::Pair(ResourceType::UnlimitedLive, "30m"),
                          testing::Pair(ResourceType::Freeze, "x1"), testing::Pair(ResourceType::Hammer, "x1")));
}

TEST_F(Offers, TheCarouselTurnsEveryFiveSecondsAndFollowsASwipe) {
  options.abVariant = 0;
  BootAt(8);
  Wallet().SetResource(ResourceType::Live, 1);
  Frames(2);
  TapAndWait("btnLive");
  for (const char* price : {"4.99 USD", "11.99 USD", "19.99 USD"}) {
    EXPECT_TRUE(CanTap(price)) << price;
    // Slightly more than the five seconds a page stays, so each round of the loop lands on the
    // next one. After the third the first page is back.
    Wait(5.05);
  }
  EXPECT_TRUE(CanTap("4.99 USD"));
  // A swipe to the left from the first page brings up the second. The 4.5 seconds that follow are
  // shorter than a page's stay, so the pack at 11.99 must still be in front.
  Swipe({400, 730}, {280, 730});
  Wait(4.5);
  Tap("11.99 USD");
  Sandbox::ConfirmPurchase(*this);
  EXPECT_THAT(Texts(), testing::AllOf(Not(Contains("No Ads Bundle")), Contains("Sunshine Bundle")));
}

}  // namespace
}  // namespace Vorn
