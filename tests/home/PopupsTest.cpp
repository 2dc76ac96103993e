/*
 * Opens the popups at home as a player does, by tapping, and checks the purse, the lives, the
 * settings and the profile afterwards. Starting amounts come from the player JSON in options,
 * which has to be set before Boot. Tests about saving go through Kill or Relaunch, so the values
 * they compare come from the stored data and not from memory.
 */
#include "HomeTest.h"
#include "core/player/ProfileController.h"
#include "home/popups/PopupConfirm.h"
#include "home/popups/PopupHard.h"
#include "home/popups/PopupNewItem.h"
#include "support/fixtures/Sandbox.h"

namespace Vorn {
namespace {
using Popups = HomeTest;

TEST_F(Popups, ARefillAtHomeChargesOnceAndStartsNoLevel) {
  options.player = R"({"hybridData": {"DictResource": {"Gold": 2000, "Live": 0}, "timeRefillLeft": 600}})";
  Boot();
  const int& homecomings = CountOf(EventList::GamePlay::GO_HOME);
  Open("m_BtnPlay", "PopupMoreLive");
  Tap("m_BtnRefill");
  // The button goes dead with the first tap, so a second cannot charge another 900; 2000 - 900
  // leaves the 1100 below.
  EXPECT_FALSE(CanTap("m_BtnRefill"));
  Wait(2);
  EXPECT_EQ(Gold(), 1100);
  EXPECT_EQ(Lives(), 5);
  EXPECT_EQ(homecomings, 1);
  EXPECT_THAT(Screens(), ElementsAre("ScreenMainSmoothSwitchTab"));
}

TEST_F(Popups, ARefillWithoutTheGoldOpensTheShopAndSpendsNothing) {
  // One short of the price of 900.
  options.player = R"({"hybridData": {"DictResource": {"Gold": 899, "Live": 2}, "timeRefillLeft": 600}})";
  Boot();
  Open("btnLive", "PopupMoreLive");
  Open("m_BtnRefill", "PopupQuickShop");
  EXPECT_EQ(Gold(), 899);
  CloseWith("btnClose");

  // Exactly 900 is enough and leaves 0. The lives popup is still open under the shop, so its
  // button can be tapped again.
  Wallet().AddResource(ResourceType::Gold, 1);
  Tap("m_BtnRefill");
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Lives(), 5);
}

TEST_F(Popups, LivesBoughtWithGoldOrAnAdOutliveAKill) {
  for (const char* button : {"m_BtnRefill", "m_BtnWatchAd"}) {
    options.player = R"({"hybridData": {"DictResource": {"Gold": 2000, "Live": 0}, "timeRefillLeft": 600}})";
    Boot();
    Sandbox::WaitForAdsLoaded(*this);
    Open("m_BtnPlay", "PopupMoreLive");
    Tap(button);
    // The refill for gold shows no ad, so this applies to the other button alone.
    if (Sandbox::IsAdShowing()) Sandbox::SitThroughAd(*this);
    Wait(2);
    const int gold = Gold(), lives = Lives();
    // Without a life gained, the comparison after the restart would prove nothing.
    ASSERT_GT(lives, 0) << button;
    Kill();
    Boot();
    EXPECT_EQ(Gold(), gold) << button;
    EXPECT_EQ(Lives(), lives) << button;
    Kill();
    std::filesystem::remove_all(options.data);
  }
}

TEST_F(Popups, TheLivesPopupClosesByItselfWhenTheLastLifeComesBack) {
  options.player = R"({"hybridData": {"DictResource": {"Live": 4}, "timeRefillLeft": 5}})";
  Boot();
  const int& homecomings = CountOf(EventList::GamePlay::GO_HOME);
  Open("btnLive", "PopupMoreLive");
  // The missing life is due in 5 seconds, which brings the count from 4 to 5 and closes the popup
  // without a homecoming.
  Wait(6);
  EXPECT_FALSE(IsShowing("PopupMoreLive"));
  EXPECT_EQ(homecomings, 0);
}

TEST_F(Popups, SwitchesAreShownAndKept) {
  Boot();
  Open("m_BtnSetting", "PopupSetting");
  // Music is switched twice and ends on, which leaves two switches reading OFF.
  for (const char* toggle : {"m_ToggleSound", "m_ToggleMusic", "m_ToggleVibrate", "m_ToggleMusic"}) Tap(toggle);
  Relaunch();
  EXPECT_THAT((std::array{PlayerData().isSound, PlayerData().isMusic, PlayerData().isVibrate}),
              ElementsAre(false, true, false));
  Open("m_BtnSetting", "PopupSetting");
  EXPECT_THAT(Texts(), Contains("OFF").Times(2));
}

TEST_F(Popups, TheNameKeepsToItsRuleByCharactersAndCountsOnlyWhenSaved) {
  Boot();
  PlayerInfo& info = *ProfileController::Instance()->playerInfo;
  info.name = "Zoë";
  Open("ButtonProfile", "PopupProfile");
  Tap("m_BtnEdit");
  Tap("m_BtnEditName");
  Key("Backspace", true);
  Key("Backspace", false);
  // After the backspace took the whole ë, the space, angle brackets, emoji, stray byte and line
  // break are dropped. The rest is cut at 13 characters, however many bytes they take: Zo, é, b,
  // Ж, three kanji and 01234.
  Type("é <b>🦊\xff\nЖ日本語0123456789");
  Tap("btnAvatar5");
  Tap("m_BtnCloseEdit");
  EXPECT_EQ(info.name, "Zoë");
  EXPECT_EQ(info.avaId, 0);

  // The draft outlives the closed editor, so saving now stores it without typing again.
  Tap("m_BtnEdit");
  Tap("m_BtnSave");
  EXPECT_EQ(info.name, "ZoébЖ日本語01234");
  EXPECT_EQ(info.avaId, 5);
  EXPECT_THAT(Texts(), Contains(info.name));
}

TEST_F(Popups, AConfirmationActsOnceAndNotAtAllWhenClosed) {
  Boot();
  auto& popup = UI().GetPopup<PopupConfirm>();
  int confirmed = 0;
  popup.Show("Quit", [&] { ++confirmed; });
  Wait(0.4);
  CloseWith("btnClose");
  EXPECT_EQ(confirmed, 0);

  // Adding 10 rather than 1 would reveal a late call of the first action, as the sum would be 11.
  popup.Show("Replay", [&] { confirmed += 10; });
  Wait(0.4);
  Tap("Replay");
  // Stands for a second press that arrives while the popup is closing.
  popup.OnClickConfirm();
  EXPECT_EQ(confirmed, 10);
  EXPECT_TRUE(popup.IsHide());
}

TEST_F(Popups, ANewItemCannotBeTappedAwayUnseenButAHardLevelNoticeCan) {
  Boot();
  UI().GetPopup<PopupNewItem>().Show(Emoji("🔨"), "Breaks things.", false);
  // Checked at 1.8 and again at 1.9 seconds, around the moment when the popup starts to accept a
  // tap.
  Wait(1.8);
  EXPECT_FALSE(CanTap("btnClose"));
  EXPECT_FALSE(CanTap("m_BtnPlay"));
  Wait(0.1);
  CloseWith("btnClose");

  EXPECT_EQ(UI().ShowPopup<PopupHard>().skeletonGraphic->CurrentClip(), "animation");
  CloseWith("btnPanelHard");
  EXPECT_TRUE(CanTap("m_BtnPlay"));
}
}  // namespace
}  // namespace Vorn
