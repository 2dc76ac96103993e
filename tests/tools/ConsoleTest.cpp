/*
 * Drives the cheat console as a tester would, with taps in a corner, typed text and keys, and
 * checks who is let in, what its rows change and what they refuse. The fixture gives the device a
 * fixed advertising identifier, so a test decides on admission by listing that identifier in a
 * shipped file or on a loopback sheet. Options take effect at a launch, so they are set before
 * Boot or Relaunch. Tests of lasting effects end the run and look again in the next one.
 */
#include <BuildSettings.h>

#include <fstream>

#include "core/events/ModuleController.h"
#include "core/player/Game.h"
#include "core/player/PlayerSecret.h"
#include "engine/Time.h"
#include "host/SqlitePreferences.h"
#include "liveops/leaderboard/FakeLeaderboardController.h"
#include "liveops/piggy_bank/PiggyBankController.h"
#include "liveops/season_pass/MasterPassController.h"
#include "platform/Http.h"
#include "platform/Privacy.h"
#include "services/hub/ServiceData.h"
#include "services/hub/ServicesController.h"
#include "support/fixtures/GameTest.h"
#include "support/fixtures/LoopbackServer.h"
#include "tools/console/CheatCode.h"
#include "tools/console/IdfaOnlineForCheatCode.h"

namespace Vorn {
namespace {
constexpr const char* ThisId = "38400000-8cf0-11bd-b23e-10b96e40000d";
using enum ShowCheatCodeState;

class Console : public GameTest {
 protected:
  Console() {
    options.configure = [](Platform& platform, DeviceInfo&) {
      struct FixedId : AdvertisingIdClient {
        std::string GetId() override { return ThisId; }
      };
      platform.advertisingId = std::make_shared<FixedId>();
    };
  }
  // Call it before the launch that is to use the sheet. The doubled braces are how fmt writes a
  // single one.
  void UseSheet(const LoopbackServer& sheet) {
    options.content["console.json"] = fmt::format(R"({{"allowListSheet": "{}"}})", sheet.Url());
  }
  void TapAt(Vec2 pixel, int times = 1) {
    // A swipe from a pixel to itself serves as a tap on a spot that has no named control.
    for (int tap = 0; tap < times; ++tap) Swipe(pixel, pixel, 0);
    Frames(2);
  }
  // At the left edge, 170 pixels above the bottom of the default 540 by 960 window.
  void TapCorner(int times) { TapAt({2, 790}, times); }
  static ShowCheatCodeState View() { return ModuleController::cheatCode().showCheatCodeState(); }
  void Enter(const std::string& field, const std::string& text) {
    Tap(field);
    Type(text);
    Frames(2);
  }
  // Lists this device beforehand, so that eight taps open the console without asking for a code.
  void BootAndOpen() {
    options.content["PrebuildData.json"] = fmt::format(R"(["{}"])", ThisId);
    Boot();
    TapCorner(8);
  }
  void Find(const std::string& row) {
    Wait(0.4);
    Tap("Search");
    Type(row);
    Frames(2);
  }
  // The input field of a row is named after the row with "[0]" added. The text goes in first,
  // because the tap on the row runs it: "Set Gold" with "4321" types into "Set Gold[0]" and then
  // taps "Set Gold". Rows without a field get a null input.
  void RunRow(const std::string& row, const char* input = nullptr) {
    Find(row);
    if (input) Enter(row + "[0]", input);
    Tap(row);
  }
};

TEST_F(Console, EightTapsInARowAskForTheDaysCodeAndThenThreeAreEnough) {
  const LoopbackServer sheet("nobody");
  UseSheet(sheet);
  Boot();
  // Fourteen taps in the corner with one elsewhere between them: neither run reaches eight, so the
  // console stays hidden. The single tap that follows is the eighth of the second run.
  TapCorner(7);
  TapAt({2, 400});
  TapCorner(7);
  EXPECT_EQ(View(), Hide);
  TapCorner(1);
  EXPECT_EQ(View(), ShowPasswordInput);
  EXPECT_FALSE(CanTap("m_BtnPlay"));

  // Fetched before the clock moves, so it is the code of the day before by the time it is entered.
  const std::string yesterdays = ConsoleAccess::GetOTPPassword();
  // The expected digits belong to one offset setting, so builds with another leave this check out.
  if (BuildSettings::CONSOLE_CODE_OFFSET == "73915")
    EXPECT_EQ(yesterdays, "369799") << "as scripts/access-code gives it";
  // 86400 seconds are one day. Only the wall clock jumps; game time does not move.
  GetClock().JumpWallClock(86400);
  Enter("Access code", yesterdays);
  EXPECT_EQ(View(), ShowPasswordInput);
  // Clears the refused code, one press for each of its six digits.
  for (int i = 0; i < 6; ++i)
    for (const bool isDown : {true, false}) Key("Backspace", isDown);
  // The space at the end shows that blanks around the code do not matter.
  Type(ConsoleAccess::GetOTPPassword() + " ");
  Frames(2);
  EXPECT_EQ(View(), ShowCheatCode);

  Tap("Close");
  EXPECT_TRUE(CanTap("m_BtnPlay"));
  // Once a code has been accepted, three taps open the console without asking again.
  TapCorner(3);
  EXPECT_EQ(View(), ShowCheatCode);
}

TEST_F(Console, ItsControlsInTheClosingCornerTakeTheirTapsAndAnEmptySpotThereCloses) {
  BootAndOpen();
  // Tapping and typing in the search field must not count as a tap on the closing corner behind
  // it.
  Find("fps");
  EXPECT_EQ(View(), ShowCheatCode);
  TapAt({530, 170});
  EXPECT_EQ(View(), Hide);
}

TEST_F(Console, ADeviceInTheSheetIsLetInAndRememberedButNeverLogged) {
  const LoopbackServer sheet(fmt::format("name,id\nSam,{}\n", ThisId));
  UseSheet(sheet);
  Boot();
  TapCorner(8);
  // The sheet comes by a web request, which takes real time, so waiting in game time would not do.
  WaitForNetwork([] { return View() == ShowCheatCode; });
  Relaunch();
  TapCorner(8);
  EXPECT_EQ(View(), ShowCheatCode);
  // One request for two openings: the second run let the device in from what the first had stored.
  EXPECT_EQ(sheet.Requests().size(), 1u);
  // The driver keeps the lines of all its runs, so this covers both.
  EXPECT_FALSE(HasLogged(ThisId));
}

TEST_F(Console, TheListThatShipsIsReadAtTheFirstOpening) {
  const LoopbackServer sheet("nobody");
  UseSheet(sheet);
  Boot();
  // Written after Boot, so it can only count if the list is read when the console is opened. The
  // temporary stream closes at the end of the statement, which puts the text on disk before the
  // taps.
  std::ofstream(ThisDevice().resourcesPath / "PrebuildData.json") << fmt::format(R"(["{}"])", ThisId);
  TapCorner(8);
  EXPECT_EQ(View(), ShowCheatCode);
  // A match in the shipped list makes asking the sheet needless.
  EXPECT_THAT(sheet.Requests(), IsEmpty());
}

TEST_F(Console, APrivateSheetsShortRowsAreSkipped) {
  // Two rows too short to hold an identifier come before the good one, which has it in the fourth
  // cell. Failing on either would keep the device out.
  const LoopbackServer proxy(fmt::format(R"([["short"], [], ["Sam", "", "", "{}"]])", ThisId));
  Boot();
  struct Redirect : Http {
    // Taken before the redirect is installed below. Fetched later, it would be the redirect
    // itself, and Send would call itself without end.
    std::shared_ptr<Http> real = Host().http;
    std::string url;
    // Whatever address was asked for, the body goes to the loopback server, where the test can
    // read it.
    std::unique_ptr<HttpCall> Send(const HttpRequest& request) override { return real->Send({url, request.body}); }
  };
  const auto redirect = std::make_shared<Redirect>();
  redirect->url = proxy.Url();
  Host().http = redirect;
  Services().RequestUserIdfa();
  ModuleController::cheatCode().StartRoutine(ModuleController::cheatCode().access.GetIDFAListCoroutine("sheet"));
  WaitForNetwork([] { return View() == ShowCheatCode; });
  EXPECT_THAT(proxy.Requests().at(0).body, testing::EndsWith(R"("sheetUrl":"sheet","format":"jsonarray"})"));
}

TEST(AllowList, FindsIdentifiersInAnyTextHoweverLong) {
  using IdfaOnlineForCheatCode::GetAllIdfaFromCsv;
  // An identifier is five groups joined by single dashes. "a-b-c-d" has only four, the double dash
  // cuts off the x, and of the six groups from a to f the first five are taken.
  EXPECT_THAT(GetAllIdfaFromCsv("a-b-c-d,x--a-b-c-d-e-f,1-2-3-4-5"), ElementsAre("a-b-c-d-e", "1-2-3-4-5"));
  // Five million characters without a dash: a search that recursed for each one would run out of
  // stack.
  EXPECT_THAT(GetAllIdfaFromCsv(std::string(5'000'000, 'a')), IsEmpty());
}

TEST_F(Console, RowsAddToThePiggyBankAndThePass) {
  BootAndOpen();
  RunRow("Add Piggy Bank", "300");
  RunRow("Add Master Pass", "5");
  // Naming std::pair in the first entry fixes the type of the list, so the others can be plain
  // braces.
  for (const auto& [row, input] : {std::pair("Add Piggy Bank", "-300"),
                                   {"Add Piggy Bank", "lots"},
                                   {"Add Master Pass", "-5"},
                                   {"Add Master Pass", "some"},
                                   {"Add Master Pass", "2147483647"}}) {  // the last would overflow the keys
    RunRow(row, input);
    EXPECT_TRUE(HasLogged(fmt::format("{}: \"{}\" is not a valid number", row, input)));
  }
  // Still the first inputs alone, 300 and 5: the five refused ones added nothing.
  EXPECT_EQ(PiggyBankController::Instance()->GoldAccumulate(), 300);
  EXPECT_EQ(MasterPassController::Instance()->DataController().Data().totalKey, 5);
}

TEST_F(Console, LeaderboardRowsWaitForItsRecordAndRefuseBadInput) {
  BootAndOpen();
  using FakeLeaderboard::FakeLeaderboardController;
  const auto& board = Controllers::Require<FakeLeaderboardController>();
  // A new player is below the level that opens the leaderboard, so there is no record to change
  // yet.
  RunRow("Set LB Trophy", "5");
  EXPECT_TRUE(HasLogged("The leaderboard is not loaded yet"));
  EXPECT_FALSE(board.leaderDataSave) << "locked, and so never loaded";

  // Merged into the player record at the next launch, which is why a Relaunch follows.
  options.player = R"({"level": 30})";
  Relaunch();
  TapCorner(8);
  RunRow("Set LB Trophy", "5");
  RunRow("Set LB Trophy Week", "7");
  for (const auto& [row, input] :
       {std::pair("Set LB Trophy Week", "many"), {"Set LB Trophy Week", "-7"}, {"Set LB Trophy", "-5"}}) {
    RunRow(row, input);
    EXPECT_TRUE(HasLogged(fmt::format("{}: \"{}\" is not a valid number", row, input)));
  }
  // Looked up anew, because Relaunch has ended the run that board came from.
  const auto& me = *Controllers::Require<FakeLeaderboardController>().leaderDataSave->userDataLeaderboard;
  EXPECT_EQ(me.trophy, 5);
  EXPECT_EQ(me.trophyWeekly, 7);
}

TEST_F(Console, RowsThatChangeTheRecordSaveItAtOnce) {
  using FakeLeaderboard::FakeLeaderboardController;
  // Looks the controller up at each call, as every row is checked in a fresh run.
  const auto me = [] { return *Controllers::Require<FakeLeaderboardController>().leaderDataSave->userDataLeaderboard; };
  const struct {
    const char* row;
    const char* input;
    std::function<bool()> isKept;
  } rows[] = {
      {"Set Gold", "4321", [&] { return Wallet().GetResourceCount(ResourceType::Gold) == 4321; }},
      {"Set Freeze", "7", [&] { return Wallet().GetResourceCount(ResourceType::Freeze) == 7; }},
      {"Set Hammer", "8", [&] { return Wallet().GetResourceCount(ResourceType::Hammer) == 8; }},
      {"Set LB Trophy", "5", [&] { return me().trophy == 5; }},
      {"Set LB Trophy Week", "6", [&] { return me().trophyWeekly == 6; }},
      {"Add Piggy Bank", "300", [] { return PiggyBankController::Instance()->GoldAccumulate() == 300; }},
      {"Add Master Pass", "5", [] { return MasterPassController::Instance()->DataController().Data().totalKey == 5; }},
      {"Toggle NoAds", nullptr, [&] { return Services().Record().isNoAds && Services().Record().isNoAdsReward; }},
      {"Set Level", "12", [&] { return PlayerData().level == 12; }},
  };
  options.player = R"({"level": 30})";  // where the leaderboard has opened
  // The player option applies to one launch only. This run stores level 30 by quitting properly,
  // and the runs in the loop find it in the saved data.
  Boot();
  Quit();
  for (const auto& [row, input, isKept] : rows) {
    BootAndOpen();
    RunRow(row, input);
    // Kill gives the game no chance to save on its way out, so whatever the next Boot shows must
    // have been written when the row ran.
    Kill();
    Boot();
    EXPECT_TRUE(isKept()) << row;
    Kill();
  }
}

TEST_F(Console, RowsActAndRefuseBadInput) {
  BootAndOpen();
  RunRow("Set Gold", "4321");
  RunRow("Time Scale", "0.5");
  // The refused inputs must leave gold at 4321, the level at 1 and the scale at 0.5, as checked
  // below.
  for (const auto& [row, input] :
       {std::pair("Set Gold", "lots"), {"Set Level", "0"}, {"Time Scale", "-1"}, {"Time Scale", "inf"}}) {
    RunRow(row, input);
    EXPECT_TRUE(HasLogged(fmt::format("{}: \"{}\" is not a valid number", row, input)));
  }
  EXPECT_EQ(Wallet().GetResourceCount(ResourceType::Gold), 4321);
  EXPECT_EQ(PlayerData().level, 1);
  EXPECT_EQ(Time::Scale(), 0.5f);

  // The caption of this row contains the current value, so after the flip the row is found under
  // "True".
  RunRow("Game/isDebugReset: False");
  EXPECT_TRUE(Game().isDebugReset);
  EXPECT_TRUE(ModuleController::cheatCode().GetCheatCodeParam("Game/isDebugReset: True"));
  RunRow("Toggle Game Params");
  EXPECT_THAT(ModuleController::cheatCode().Matching("game/"), IsEmpty());

  Find("exception");
  Tap("Exception");
  Frames(2);
  Tap("Null");
  // Takes the exception off the driver's list as well as checking it.
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("null")));

  RunRow("Toggle NoAds");
  EXPECT_TRUE(Services().Record().isNoAds && Services().Record().isNoAdsReward);

  RunRow("Show FPS");
  // One second of virtual time is 60 frames, so the reading is exact on any machine.
  Wait(1);
  EXPECT_THAT(Texts(), Contains("60 FPS"));
  RunRow("Show Reporter");
  Frames(2);
  EXPECT_EQ(View(), Hide);
  EXPECT_TRUE(CanTap("Filter"));
}

TEST_F(Console, AVariantPickedFromTheDropdownLastsAcrossRuns) {
  // A variant set here would be stored again before each launch and would overwrite the one
  // picked.
  options.abVariant.reset();
  BootAndOpen();
  Find("AB Test Version");
  const DropdownParam variants = ModuleController::cheatCode().GetCheatCodeParam("AB Test Version")->dropdownParam;
  // The closed dropdown shows the selected option as its caption, so tapping that text opens the
  // list.
  Tap(variants.selected());
  Frames(2);
  Tap(variants.options.at(2));
  // The setting checked next is read in a new run, so the pick must have been stored.
  Relaunch();
  EXPECT_TRUE(Game().isHelperPurchase);
}

TEST_F(Console, TheResetsQuitAndNothingIsWrittenAfterTheFullOne) {
  options.player = R"({"level": 5})";
  BootAndOpen();
  RunRow("RESET Player Data but same AB test");
  ASSERT_FALSE(IsRunning());
  // Level 5 was merged at the first launch only, so the level 1 seen here comes from the reset.
  BootAndOpen();
  EXPECT_EQ(PlayerData().level, 1);
  EXPECT_FALSE(Services().IsNewInstall());
  EXPECT_FALSE(HasLogged("cannot be read"));

  RunRow("RESET Player Data!!!!!");
  ASSERT_FALSE(IsRunning());
  // Read straight from the database once the run is over, so a key saved while quitting would show
  // up.
  EXPECT_THAT(Sqlite(options.data / "preferences.db", Sqlite::Access::ReadWrite).Run("SELECT key FROM preferences"),
              IsEmpty());
}

TEST_F(Console, KeysActOnlyInTheEditorAndNotWhileTheKeyboardIsTaken) {
  const auto press = [&](const char* key) {
    for (const bool isDown : {true, false}) Key(key, isDown);
    Wait(0.2);
  };
  Boot();
  // Outside the editor the key does nothing.
  press("R");
  EXPECT_EQ(Scenes::Active().name, "Main");

  options.isEditor = true;
  Relaunch();
  // In the editor three taps are enough from the start. The open console has the keyboard, so R is
  // ignored again.
  TapCorner(3);
  press("R");
  EXPECT_EQ(Scenes::Active().name, "Main");
  Tap("Close");
  // With the console closed, the key goes to the next level and starts it.
  press("Right");
  EXPECT_EQ(Scenes::Active().name, "Game");
  EXPECT_EQ(PlayerData().level, 2);

  press("Space");
  WaitUntil([&] { return CanTap("m_BtnPlay"); });
  EXPECT_THAT(Texts(), Contains("Level 2"));
}

TEST_F(Console, TheEditorsShopSellsATestProduct) {
  options.isEditor = true;
  Boot();
  // A drag to the right brings in the page with the test purchase button.
  Swipe({60, 150}, {500, 150});
  Wait(1);
  Tap("btnTestPurchase");
  WaitUntil([&] { return CanTap("sandboxBuy"); });
  Tap("sandboxBuy");
  WaitUntil([&] { return HasLogged("ReceivePurchaseItem com.vorn.test.product False"); });
}
}  // namespace
}  // namespace Vorn
