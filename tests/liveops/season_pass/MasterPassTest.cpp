/*
 * Takes a season pass through its whole life: joined on first opening, climbed with keys, bought,
 * claimed gift by gift, settled when its 30 days end and joined anew. The fixture swaps in a short
 * track and easy unlock rules before the boot, so keys and gold can be added up by hand. Tests act
 * through buttons and gifts on screen, or give keys straight to the data controller, then compare
 * gold, lives and the record. Others kill the run during a payment, let a payment outlast its
 * season, or load broken data.
 */
#include "engine/Screen.h"
#include "liveops/PaidEventTest.h"
#include "liveops/season_pass/views/MasterPassGiftUI.h"
#include "liveops/season_pass/views/PopupMasterPassPurchase.h"
#include "monetization/store/InAppPurchaseController.h"

namespace Vorn {
namespace {
constexpr double Day = 86400;

/// A short track: 0, 1, 2, 2 and 2 keys.
constexpr const char* ShortTrack = R"({"milestones": [
  {"passLevel": 0, "passKeyRequire": 0, "freeGift": {"rewards": [{"type": "Gold", "quantity": 50}]},
   "premiumGift": {"rewards": [{"type": "UpgradeLives"}, {"type": "Gold", "quantity": 7}]}},
  {"passLevel": 1, "passKeyRequire": 1,
   "freeGift": {"rewards": [{"type": "Chest1"}, {"type": "Gold", "quantity": 100}, {"type": "UnlimitedLives", "quantity": 30}]},
   "premiumGift": {"rewards": [{"type": "Gold", "quantity": 1000}]}},
  {"passLevel": 2, "passKeyRequire": 2, "freeGift": {"rewards": [{"type": "Hammer", "quantity": 2}]}},
  {"passLevel": 3, "passKeyRequire": 2},
  {"passLevel": 4, "passKeyRequire": 2}]})";

struct SeasonPass : PaidEventTest, MasterPassAccess {
  SeasonPass() {
    options.content["master_pass.json"] = R"({"levelUnlock": 6, "playedLevelBeforeNewPass": 1})";
    options.content["master_pass_milestones.json"] = ShortTrack;
  }
  void Open() {
    TapWhenReady("btnMasterPass");
    WaitUntil([&] { return CanTap("btnClose"); });
    Wait(1);
  }
  void OpenStore(const std::string& button) {
    TapWhenReady("btnActivate");
    TapWhenReady(button);
  }
  void Buy(const std::string& button) {
    OpenStore(button);
    Sandbox::ConfirmPurchase(*this);
    Wait(4);
  }
  template <class View>
  static View& Gift(int level) {
    // The views are reused for other milestones, so a gift is found by the milestone it shows at
    // the moment, not by a view kept from before. One scrolled out of view has none and throws.
    for (View* gift : Scenes::FindAll<View>())
      if (gift->CurrentIndex() == level) return *gift;
    throw std::runtime_error("That gift is out of sight");
  }
  template <class View>
  void TapGift(int level) {
    // Presses at the gift's own centre, turned into screen pixels, so the milestone number decides
    // which gift is hit rather than a button's name.
    const Vec2 pixel = Screen::ToPixel(Gift<View>(level).GetNode().WorldRect().Centre());
    PointerDown(pixel);
    PointerUp(pixel);
    Frames(2);
  }
};
using Free = MasterPassFreeGiftUI;
using Premium = MasterPassPremiumGiftUI;

TEST_F(SeasonPass, IsJoinedClimbedBoughtClaimedEndedAndJoinedAgain) {
  BootAt(7);
  Open();
  EXPECT_EQ(Record().state, MasterPassState::Join);
  EXPECT_THAT(Texts(), Contains("29d 23h"));
  TapWhenReady("btnClose");
  WinLevel();
  GoHomeFromWin();
  EXPECT_THAT(Texts(), Contains("+1"));

  Open();
  // The key from the win paid for milestone 1, so the count towards milestone 2 starts at 0 of 2.
  EXPECT_THAT(Texts(), Contains("0/2"));
  int gold = Gold();
  TapGift<Free>(1);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"x100", "30m"}));
  EXPECT_EQ(Gold(), gold + 100);
  // 30 minutes of unlimited lives are held in seconds, 1800.
  EXPECT_NEAR(Wallet().GetResourceCount(ResourceType::UnlimitedLive), 1800, 1);
  TapWhenReady("tapToClaim");
  Buy("btnPurchase");
  // Buying gives milestone 0's premium gift at once, which lifts the limit from 5 lives to 8 until
  // the season ends.
  EXPECT_EQ(PlayerData().MaxLives(), 8);
  EXPECT_FALSE(CanTap("btnActivate"));

  Restart();
  Services().Record().isNoAds = true;
  LevelPlay::UseEverywhere(LevelPlay::SimpleLevel());
  // Left to claim are the free gift of milestone 0 and the premium gift of milestone 1.
  EXPECT_EQ(MasterPassDataController().GetRewardsCanClaim(), 2);
  // With 1 key held, 6 more complete the track's 7. The other 27 go to the bonus bank, where every
  // full 10 are worth 100 gold: 200, with 7 keys left over.
  MasterPassDataController().AddKey(6 + 27);
  gold = Gold();
  Away(30 * Day);
  WaitForScreen("PopupClaimEndPass");
  // The season's end pays what was left unclaimed: 50 free, 1000 premium and 200 from the bank,
  // shown as x1250, with the two hammers as x2.
  EXPECT_EQ(Gold(), gold + 50 + 1000 + 200);
  EXPECT_EQ(PlayerData().MaxLives(), 5);
  Wait(1);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"x1250", "x2"}));
  TapWhenReady("tapToClaim");
  // playedLevelBeforeNewPass is 1, so a level has to be played before the next pass is offered.
  EXPECT_FALSE(CanTap("btnMasterPass"));

  WinLevel();
  GoHomeFromWin();
  Open();
  EXPECT_EQ(Record().jointCount, 2);
  EXPECT_EQ(Record().totalKey, 0);
}

TEST_F(SeasonPass, TheSaleOpensAgainNextSeasonInTheSameRun) {
  // With 0 levels to play in between, the next season can be joined straight away, without a
  // restart to clear what the sale remembers.
  options.content["master_pass.json"] = R"({"levelUnlock": 6, "playedLevelBeforeNewPass": 0})";
  BootAt(7);
  Open();
  Buy("btnPurchase");
  Away(31 * Day);
  TapWhenReady("tapToClaim");
  EXPECT_FALSE(IsShowing("PopupMasterPass"));
  Open();
  TapWhenReady("btnActivate");
  EXPECT_TRUE(CanTap("btnPurchase"));
}

TEST_F(SeasonPass, AGiftSaysWhyItIsNotPaidAndIsNeverPaidTwice) {
  BootAt(7);
  Open();
  const int gold = Gold();
  TapWhenReady("btnClaim");
  TapWhenReady("tapToClaim");
  // These calls go past the screen's own checks: a claimed gift, one that needs the bought pass
  // and one not yet reached must each refuse to pay.
  Gift<Free>(0).OnClickClaim();
  Gift<Premium>(0).OnClickClaim();
  Gift<Free>(1).OnClickClaim();
  EXPECT_EQ(Gold(), gold + 50);

  TapGift<Free>(0);
  EXPECT_THAT(Texts(), Contains("This reward has been claimed"));
  TapGift<Premium>(0);
  EXPECT_THAT(Texts(), Contains("Activate the Pass and get more rewards"));
  EXPECT_THAT(Texts(), Not(Contains("This reward has been claimed")));
  TapGift<Free>(2);
  EXPECT_THAT(Texts(), Contains("Collect more keys to claim reward"));
  // A chest not yet reached shows what is inside, where a plain gift out of reach asks for more
  // keys.
  TapGift<Free>(1);
  EXPECT_THAT(Texts(), Contains("x100"));

  Free& reused = Gift<Free>(1);
  // Milestone 3 has no free gift. The view must drop the data of milestone 1, or it would go on
  // offering that gift.
  reused.SetUI(*MasterPassConfig().GetFreeGift(3), 3);
  EXPECT_FALSE(reused.CurrentData());
  Restart();
  EXPECT_EQ(Gold(), gold + 50);
  EXPECT_FALSE(MasterPassDataController().CanClaim(0, false));
}

TEST_F(SeasonPass, ItsHelpAndItsBonusBankExplainThemselves) {
  constexpr const char* BankRule =
      "Save 100 golds in the Bonus\nBank for every 10 Keys\nActivate the gold pass and claim the coins when the event "
      "ends";
  BootAt(7);
  Open();
  TapWhenReady("btnTutorial");
  EXPECT_THAT(Texts(), Contains("How It Works"));
  TapWhenReady("btnNext");
  EXPECT_THAT(Texts(), Not(Contains("How It Works")));

  // 7 keys fill the track and 13 reach the bank: one full 10 and 3 towards the next, hence 3/10.
  // The popup is reopened to show them.
  MasterPassDataController().AddKey(7 + 13);
  MasterPassDataController().UseRemainingKey();
  TapWhenReady("btnClose");
  Open();
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"3/10", "Pass only"}));
  TapWhenReady("btnBonusBank");
  EXPECT_THAT(Texts(), Contains(BankRule));
  TapWhenReady("btnActivate");
  EXPECT_THAT(Texts(), Not(Contains(BankRule))) << "any press closes it";
}

TEST_F(SeasonPass, KeysNeedAJoinedPassAndHardLevelsGiveThree) {
  BootAt(7);
  // The pass has not been opened yet, so this win gives no key.
  WinLevel();
  GoHomeFromWin();
  EXPECT_EQ(Record().totalKey, 0);
  Open();
  TapWhenReady("btnClose");
  LevelSO hard = LevelPlay::SimpleLevel();
  hard.isHardLevel = true;
  LevelPlay::UseEverywhere(hard);
  TapWhenReady("m_BtnPlay");
  LevelPlay::WinSimpleLevel(*this);
  EXPECT_EQ(Record().totalKey, 3);
  // The season ends while the won popup is up. The record is settled at once, but the claim popup
  // waits for home.
  Away(31 * Day);
  EXPECT_FALSE(Record().HasJoint()) << "settled on the return, in the level";
  EXPECT_FALSE(IsShowing("PopupClaimEndPass"));
  GoHomeFromWin();
  EXPECT_TRUE(IsShowing("PopupClaimEndPass")) << "and shown at home";
}

TEST_F(SeasonPass, TheUltimatePassLiftsThreeMilestonesAndNewKeysBlockInputWhileCounted) {
  BootAt(7);
  Open();
  Buy("btnPurchaseUltimate");
  // A pass without keys stands at level 1, since milestone 0 costs nothing, and the ultimate adds
  // three: 1 + 3 = 4.
  EXPECT_EQ(MasterPassDataController().CurrentLevel(), 4);
  EXPECT_TRUE(CanTap("btnClaim"));
  TapWhenReady("btnClose");
  for (const bool isBlocked : {true, false}) {  // the second time there is no milestone left to count
    // The first 2 keys pay for the last milestone, and the popup blocks input while it counts
    // them. The next 2 find the track full.
    MasterPassDataController().AddKey(2);
    TapWhenReady("btnMasterPass");
    EXPECT_EQ(CanTap("btnClose"), !isBlocked);
    Wait(1);
    EXPECT_THAT(Texts(), Contains("MAX"));
    TapWhenReady("btnClose");
  }
}

TEST_F(SeasonPass, IsSoldOnceAndABoughtPassGivesItsGiftOnce) {
  BootAt(7);
  Open();
  const int gold = Gold();
  OpenStore("btnPurchase");
  // Tapped directly instead of through the helper, to catch the first frame on which the pass
  // counts as bought. The sale must be shut from that frame on, or a second pass could be ordered.
  Tap("sandboxBuy");
  WaitUntil([&] { return Record().HasPurchased(); });
  for (int frame = 0; frame < 90; ++frame, Frames(1))
    ASSERT_FALSE(CanTap("btnActivate")) << frame << " frames after the pass was bought";

  // An ultimate paid for all the same, as one left waiting in the store by an earlier run.
  InAppPurchaseController::Purchase(PopupMasterPassPurchase::UltimateBundleId());
  Sandbox::ConfirmPurchase(*this);
  EXPECT_EQ(Gold(), gold + 7) << "milestone 0's premium gift is given once";
  // The second purchase still lifts three milestones, though the gift is not repeated.
  EXPECT_EQ(MasterPassDataController().CurrentLevel(), 4);
}

TEST_F(SeasonPass, APaymentThatOutlastsItsPassBuysTheNext) {
  BootAt(7);
  Open();
  OpenStore("btnPurchase");
  // The store's question is still open when the season ends, and the pass falls back to Unlock.
  Away(31 * Day);
  Frames(2);
  EXPECT_EQ(Record().state, MasterPassState::Unlock);
  Sandbox::ConfirmPurchase(*this);
  Restart();
  EXPECT_EQ(Record().state, MasterPassState::Purchase);
  // More than 29 days left means that the payment opened a fresh season instead of being spent on
  // the one that ended.
  EXPECT_GT(MasterPassController().RemainingTime(), 29 * Day);
  EXPECT_TRUE(CanTap("btnMasterPass"));
}

struct SeasonPassPayment : SeasonPass, testing::WithParamInterface<std::tuple<bool, int>> {};

TEST_P(SeasonPassPayment, IsDeliveredOnceWhereverTheRunDies) {
  const auto [isUltimate, frames] = GetParam();
  BootAt(7);
  Open();
  const int gold = Gold();
  OpenStore(isUltimate ? "btnPurchaseUltimate" : "btnPurchase");
  PayAndDie(frames);
  Restart();
  EXPECT_TRUE(Record().HasPurchased());
  // The 7 gold of milestone 0's premium gift show the delivery: 0 would mean a lost one, 14 a
  // double one.
  EXPECT_EQ(Gold(), gold + 7);
  EXPECT_EQ(MasterPassDataController().CurrentLevel(), isUltimate ? 4 : 1);
}
// Both passes, each with the run ended after 0, 1 and 60 frames: six cases.
INSTANTIATE_TEST_SUITE_P(Steps, SeasonPassPayment, testing::Combine(testing::Bool(), testing::Values(0, 1, 60)));

TEST_F(SeasonPass, TheShippedTrackHoldsAndBadDataIsRefused) {
  // Drops the fixture's short track and rules, so the boot reads the shipped content, where the
  // pass shows from level 24.
  options.content.clear();
  BootAt(7);
  EXPECT_EQ(MasterPassConfig().Count(), 31);
  EXPECT_FALSE(CanTap("btnMasterPass") || MasterPassController().IsShowPass(23));
  EXPECT_TRUE(MasterPassController().IsShowPass(24));

  // Refused are an empty track, one that does not begin at level 0, one whose first milestone
  // costs a key, and a gift that lists gold ahead of its chest.
  for (const char* track :
       {"[]", R"([{"passLevel": 1, "passKeyRequire": 1}])", R"([{"passLevel": 0, "passKeyRequire": 1}])",
        R"([{"passLevel": 0, "passKeyRequire": 0, "freeGift": {"rewards": [{"type": "Gold"}, {"type": "Chest1"}]}}])"})
    EXPECT_THROW(FromJson<Vorn::MasterPassConfig>(fmt::format(R"({{"milestones": {}}})", track)), JsonError) << track;
  auto constants = MasterPassConstants();
  constants.bonusBankKeyPerLevel = 0;
  EXPECT_THAT([&] { FromJson<Vorn::MasterPassConstants>(ToJson(constants)); },
              testing::ThrowsMessage<JsonError>(HasSubstr("bonusBankKeyPerLevel")));
}

TEST(SeasonPassTime, ChangesUnitsJustAboveADayAndAnHour) {
  // A full day exactly still reads in hours, 24h 0m, and days begin above it: 90001 seconds are a
  // day, an hour and a second, cut to 1d 1h. A time already past reads as zero.
  for (const auto& [seconds, text] :
       {std::pair{90001, "1d 1h"}, {86400, "24h 0m"}, {3661, "1h 1m"}, {59, "0m 59s"}, {-5, "0m 0s"}})
    EXPECT_EQ(MasterPassController::FormatTime(seconds), text);
}

}  // namespace
}  // namespace Vorn
