/*
 * Follows a bank that fills with gold at each won level, can be bought once it holds enough, and
 * then locks for a few levels. The fixture fixes the numbers: 200 gold a win, for sale from 400,
 * full at 500. Tests either play through the screens or set the level and gold directly and ask
 * the controller. The payment tests end the run at different moments and check that the gold
 * arrives once.
 */
#include "liveops/PaidEventTest.h"
#include "liveops/piggy_bank/PiggyBankController.h"

namespace Vorn {
namespace {

struct PiggyBank : PaidEventTest {
  PiggyBank() {
    options.content["piggy_bank.json"] = R"({"levelUnlock": 6, "goldAccumulateWinLevel": 200, "goldRequired1": 400,
        "goldRequired2": 500, "offsetLevelShow": 5, "offsetLevelUnlockAfterBuy": 5})";
  }
  static PiggyBankController& Bank() { return *PiggyBankController::Instance(); }
  /// Of the player's arrivals home at those levels, the ones at which the bank opens.
  static std::vector<int> OpensAt(const std::vector<int>& levels) {
    // The controller remembers when it last opened, so each answer depends on the levels asked
    // before: the order of the list and its repeats matter. The player is left at the last level.
    std::vector<int> opened;
    for (const int level : levels) {
      PlayerData().level = level;
      if (Bank().IsNeedShow()) opened.push_back(level);
    }
    return opened;
  }
};

TEST_F(PiggyBank, IsUnlockedFilledBoughtAndLockedAgain) {
  BootAt(7);
  ASSERT_TRUE(IsShowing("PiggyBankPopup"));
  EXPECT_FALSE(CanTap("m_BtnBuy"));
  TapWhenReady("btnAction");
  LevelPlay::WinSimpleLevel(*this);
  TapWhenReady("homeButton");
  EXPECT_THAT(Texts(), Contains("Complete levels to add more golds to Piggy Bank"));
  EXPECT_FALSE(CanTap("btnAction")) << "it would start a level under the won popup";
  TapWhenReady("btnClose");
  GoHomeFromWin();
  // One win puts in 200, short of the 400 for sale, so the bank does not open at home. The second
  // win reaches 400.
  EXPECT_FALSE(IsShowing("PiggyBankPopup"));

  WinLevel();
  GoHomeFromWin();
  EXPECT_TRUE(CanTap("m_BtnBuy"));
  TapWhenReady("btnClose");
  // The third win would make 600, but the bank stops at 500, which is also what the purchase pays
  // out below.
  WinLevel();
  GoHomeFromWin();
  EXPECT_THAT(Texts(), Contains("Piggy Bank is full\nOpen it now"));
  TapWhenReady("btnClose");
  EXPECT_EQ(PlayerData().goldAdded, 0) << "the home queue has run to its end";

  TapWhenReady("homeButton");
  const int gold = Gold();
  TapWhenReady("m_BtnBuy");
  Sandbox::ConfirmPurchase(*this);
  EXPECT_TRUE(IsShowing("PopupPurchaseSuccess"));
  EXPECT_FALSE(IsShowing("PiggyBankPopup"));
  Restart();
  EXPECT_EQ(Gold(), gold + 500);
  EXPECT_FALSE(CanTap("homeButton"));
  // Bought at level 10, after three wins from 7, so it returns 5 levels later, at 15, and opens
  // there once.
  EXPECT_THAT(OpensAt({14, 15, 16}), ElementsAre(15));
}

TEST_F(PiggyBank, OpensAboveItsLevelAndRemindsEveryFewLevelsWhileFull) {
  BootAt(6);
  EXPECT_FALSE(IsShowing("PiggyBankPopup") || CanTap("homeButton"));
  EXPECT_THAT(OpensAt({7, 57}), ElementsAre(7));
  Bank().SetGoldAccumulate(9999);
  // It opens at 57 because it is newly full, then at multiples of 5. Level 60 comes three levels
  // after 57, so the count does not run from the last opening, and a repeated level does not open
  // it twice.
  EXPECT_THAT(OpensAt({57, 57, 59, 60, 60, 64, 65}), ElementsAre(57, 60, 65));

  PiggyBankConfig endless = Bank().Config();
  endless.offsetLevelShow = 0;
  EXPECT_THAT([&] { FromJson<PiggyBankConfig>(ToJson(endless)); },
              testing::ThrowsMessage<JsonError>(HasSubstr("offsetLevelShow")));
}

TEST_F(PiggyBank, WithoutLivesItsLevelButtonOffersThem) {
  BootAt(7);
  Wallet().timeRefillLeft = 600;
  Wallet().SetResource(ResourceType::Live, 0);
  TapWhenReady("btnAction");
  EXPECT_TRUE(IsShowing("PopupMoreLive"));
  EXPECT_FALSE(Scenes::Find("Game"));
}

struct PiggyBankPayment : PiggyBank, testing::WithParamInterface<int> {};

TEST_P(PiggyBankPayment, IsDeliveredOnceWhereverTheRunDies) {
  BootAt(7);
  TapWhenReady("btnClose");
  // Between the 400 for sale and the 500 that fill it, so the payout must be the gold held and not
  // a fixed amount.
  Bank().SetGoldAccumulate(450);
  const int gold = Gold();
  TapWhenReady("homeButton");
  TapWhenReady("m_BtnBuy");
  PayAndDie(GetParam());
  // Whatever the dead run left undone has to be finished here, and whatever it finished must not
  // be done again.
  Restart();
  EXPECT_EQ(Gold(), gold + 450);
  EXPECT_EQ(Bank().Record().purchaseTimes, 1);
  EXPECT_EQ(PlayerData().buyTimes, 1);
}
INSTANTIATE_TEST_SUITE_P(Steps, PiggyBankPayment, testing::Values(0, 1, 60));

}  // namespace
}  // namespace Vorn
