#include "core/events/EventController.h"
#include "core/player/DataController.h"
#include "core/ui/UIGroup.h"
#include "engine/json/Content.h"
#include "liveops/PaidEventTest.h"
#include "liveops/leaderboard/FakeLeaderboardController.h"
#include "liveops/leaderboard/views/PopupFakeLeaderboardAllUser.h"
#include "liveops/leaderboard/views/PopupFakeLeaderboardEndgame.h"

namespace Vorn::FakeLeaderboard {
namespace {
using namespace std::chrono_literals;
constexpr double Day = 86400;

class Leaderboard : public PaidEventTest {
 protected:
  Leaderboard() { options.content["leaderboard.json"] = R"({"levelUnlockFeature": 7})"; }
  /// The Magic Streak shares the unlock level, and a race that is over waits in the queue after the boards.
  void BootAt(int level) {
    PaidEventTest::BootAt(level);
    PassTheMagicStreak();
  }
  void PassTheMagicStreak() {
    if (!IsShowing("PopupMagicStreak")) return;
    TapWhenReady("btnContinue");
    TapWhenReady("btnClose");
  }
  static FakeLeaderboardController& Board() { return Controllers::Require<FakeLeaderboardController>(); }
  static FakeLeaderboardDataSave& Save() { return *Board().leaderDataSave; }
  static FakeLeaderboardUserData& Me() { return *Save().userDataLeaderboard; }
  /// The score on the player's own row under the board.
  static std::string MyRowScore() {
    return Scenes::FindFirst<PopupFakeLeaderboardAllUser>()->m_cellMy->m_txtScore->text;
  }
  /// The growth of the world's leader, which only the daily step moves.
  static int LeaderGrowth() { return Save().top3World->back().trophy - 2357; }
  void EndTheWeek() { Save().lastTimeResetWeekly = DateTime::Now() - std::chrono::days(8); }
  void TypeKeys(int backspaces) {
    for (int i = 0; i < backspaces; ++i)
      for (const bool isDown : {true, false}) Key("Backspace", isDown);
    Frames(2);
  }
};

TEST_F(Leaderboard, AWeekOnTheBoardsByTapping) {
  BootAt(7);
  TapWhenReady("tabLeaderboard");
  EXPECT_THAT(Texts(), Contains("Unlock at level 8"));
  EXPECT_FALSE(Board().leaderDataSave);
  TapWhenReady("tabHome");

  WinLevel();  // to level 8, which unlocks the boards at the next home visit
  GoHomeFromWin();
  ASSERT_TRUE(Board().leaderDataSave);
  EXPECT_TRUE(Save().wasInitFirstTime);
  EXPECT_EQ(Save().otherPlayersWeekly->size() + Save().top3Weekly->size(), 50u);
  EXPECT_TRUE(std::ranges::all_of(*Save().otherPlayersWeekly, [](const auto& entry) { return entry.trophy <= 9; }));
  std::vector<std::pair<std::string, int>> leaders;
  for (const auto& entry : *Save().top3World) leaders.emplace_back(entry.name, entry.trophy);
  EXPECT_THAT(leaders,
              ElementsAre(std::pair("700mate", 2267), std::pair("Falcon4141", 2296), std::pair("Bree Hollin", 2357)));
  EXPECT_FALSE(Board().IsEndWeek());
  EXPECT_EQ(Me().trophy, 0);

  WinLevel();
  GoHomeFromWin();
  EXPECT_EQ(Me().trophy, 1);
  EXPECT_EQ(Me().trophyWeekly, 1);

  // The player's own row follows the board shown.
  Me().trophy = 40;
  TapWhenReady("tabLeaderboard");
  EXPECT_EQ(MyRowScore(), "1");
  for (const char* tab : {"World", "Country"}) {
    TapWhenReady(tab);
    EXPECT_EQ(MyRowScore(), "40") << tab;
  }
  TapWhenReady("Weekly");
  EXPECT_EQ(MyRowScore(), "1");

  TapWhenReady("m_btnEditNameShow");
  Tap("m_inputName");
  Type("abc");
  Frames(2);
  EXPECT_FALSE(CanTap("m_btnButtonOK")) << "3 characters";
  Type("defghijklm");
  Frames(2);
  EXPECT_FALSE(CanTap("m_btnButtonOK")) << "13 characters";
  TypeKeys(1);
  EXPECT_TRUE(CanTap("m_btnButtonOK")) << "12 characters";
  Tap("m_btnButtonOK");
  Frames(2);
  EXPECT_EQ(Me().name, "abcdefghijkl");
  EXPECT_FALSE(CanTap("m_btnButtonOK"));

  // At the week's end, first place: the queue pays and announces it, once.
  Me().trophyWeekly = 999;
  const int gold = Gold();
  Relaunch(7 * Day);
  WaitForScreen("FakeLeaderBoardCongratReward");
  EXPECT_THAT(Texts(), Contains("YOUR RANK : 1"));
  EXPECT_EQ(Gold(), gold + 1000);
  EXPECT_EQ(Me().trophyWeekly, 0);
  EXPECT_EQ(Me().trophy, 40);
  EXPECT_EQ(Me().name, "abcdefghijkl");
  EXPECT_FALSE(Board().IsEndWeek());
  PlayerData().goldAdded = 50;
  TapWhenReady("m_BtnClaim");
  Wait(2);
  PassTheMagicStreak();
  Wait(1);
  EXPECT_EQ(PlayerData().goldAdded, 0) << "the queue went on to its end";
  const int growth = LeaderGrowth();
  EXPECT_THAT(growth, testing::AllOf(testing::Ge(10), testing::Le(19)));

  Relaunch(3 * Day);
  Relaunch(Day / 48);
  EXPECT_THAT(LeaderGrowth() - growth, testing::AllOf(testing::Ge(10), testing::Le(19)))
      << "one step for three days, none on the same day";
  EXPECT_FALSE(IsShowing("FakeLeaderBoardCongratReward"));
  EXPECT_EQ(Gold(), gold + 1000);
}

TEST_F(Leaderboard, AWeekEndedBelowThePodiumPaysNothingAndTheQueueGoesOn) {
  BootAt(8);
  Me().trophyWeekly = 0;
  EndTheWeek();
  PlayerData().goldAdded = 50;
  const int gold = Gold();
  Relaunch();
  Wait(2);
  EXPECT_FALSE(IsShowing("FakeLeaderBoardCongratReward"));
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(PlayerData().goldAdded, 0);
  EXPECT_FALSE(Board().IsEndWeek());
}

TEST_F(Leaderboard, ThePrizeFoundOnTheWeeklyTabLeavesTheHomeQueueAlone) {
  BootAt(8);
  for (const int place : {2, 3}) {
    SCOPED_TRACE(place);
    EndTheWeek();
    for (int i = 0; i < 3; ++i) (*Save().top3Weekly)[i].trophy = 100 * (i + 1);
    Me().trophyWeekly = place == 2 ? 250 : 150;
    const int gold = Gold();
    PlayerData().goldAdded = 50;
    TapWhenReady(place == 2 ? "tabLeaderboard" : "Weekly");
    WaitForScreen("FakeLeaderBoardCongratReward");
    EXPECT_THAT(Texts(), Contains(fmt::format("YOUR RANK : {}", place)));
    EXPECT_EQ(Gold(), gold + Board().dataConfig.GetRewardByRank(place));
    TapWhenReady("m_BtnClaim");
    Wait(2);
    EXPECT_EQ(PlayerData().goldAdded, 50);
  }
}

TEST_F(Leaderboard, TheWeekEndsOnTheSundayAfterItsStartAndNoDailyStepCrossesNewYear) {
  options.clock = "2026-12-31T10:00:00";
  BootAt(8);
  const int leader = LeaderGrowth();
  Relaunch(Day);
  EXPECT_EQ(LeaderGrowth(), leader) << "1 January";

  const auto isEndAt = [&](const char* moment) {
    GetClock().JumpWallClock(TotalSeconds(*DateTime::Parse(moment) - DateTime::Now()));
    return Board().IsEndWeek();
  };
  for (const auto& [reset, lastMoment, next] :
       {std::tuple("2027-01-03T10:00:00", "2027-01-10T23:59:58", "2027-01-11T00:00:00"),  // a Sunday
        {"2027-01-09T10:00:00", "2027-01-10T23:59:58", "2027-01-11T00:00:00"}}) {         // a Saturday
    SCOPED_TRACE(reset);
    Save().lastTimeResetWeekly = *DateTime::Parse(reset);
    EXPECT_FALSE(isEndAt(lastMoment));
    EXPECT_TRUE(isEndAt(next));
  }
}

TEST_F(Leaderboard, TheWeeklyCountdownSettlesOnlyAnEndedWeekAndCatchesUpAfterTheBackground) {
  options.clock = "2026-03-08T23:59:00";  // a Sunday
  BootAt(8);                              // whose first unlock begins the week
  const int gold = Gold();
  Me().trophyWeekly = 999;
  TapWhenReady("tabLeaderboard");
  Wait(90);
  EXPECT_FALSE(IsShowing("FakeLeaderBoardCongratReward")) << "the week has just begun";
  EXPECT_EQ(Me().trophyWeekly, 999);

  Away(7 * Day);  // past its end, the next Sunday at midnight
  WaitForScreen("FakeLeaderBoardCongratReward", 1);
  EXPECT_EQ(Gold(), gold + 1000);
  EXPECT_EQ(Me().trophyWeekly, 0);
  TapWhenReady("btnClose");

  Me().trophyWeekly = 999;  // in the week begun on that Monday
  Away(TotalSeconds(*DateTime::Parse("2026-03-22T23:59:30") - DateTime::Now()));
  Wait(15);
  EXPECT_FALSE(IsShowing("FakeLeaderBoardCongratReward"));
  WaitForScreen("FakeLeaderBoardCongratReward", 30);
  EXPECT_EQ(Gold(), gold + 2000);
}

TEST_F(Leaderboard, TheBoardKeepsThePlayersOwnRowWhenTheRecordIsReadAgain) {
  BootAt(8);
  Me().name = "Sunny";
  TapWhenReady("tabLeaderboard");
  const auto& list = *Scenes::FindFirst<PopupFakeLeaderboardAllUser>();
  const int position = Board().UserPosition(TypeRank::Weekly);
  Data().SaveData();
  Board().InitDataOnStartApp();  // as the first home visit after the unlock does, in place of the record shown
  ASSERT_TRUE(list.m_MyUserData);
  EXPECT_TRUE(list.m_MyUserData->isMe);
  EXPECT_EQ(list.m_MyUserData->name, "Sunny");
  EXPECT_EQ(list.m_MyUserData->rank, position);
}

TEST_F(Leaderboard, APlayerWhoseDeviceSpeaksJapaneseMovesToJapanAtTheNextStart) {
  BootAt(8);
  EXPECT_EQ(Me().nationalID, 0);
  options.configure = [](Platform&, DeviceInfo& device) { device.language = "Japanese"; };
  Relaunch();
  EXPECT_EQ(Me().nationalID, 4);
}

TEST_F(Leaderboard, AnUnrankedPlayerOpensTheInfoAndAShortPodiumFillsFromItsFirstRow) {
  BootAt(8);
  TapWhenReady("tabLeaderboard");
  ASSERT_THAT(Texts(), Contains("Unrank"));
  TapWhenReady("m_btnUserInforShow2");
  EXPECT_THAT(Texts(), Contains("My Rank"));
  TapWhenReady("m_btnUserInforHide");

  // Everyone else comes from one country, the player from another: the country podium has two places.
  for (Entries* board : {&*Save().otherPlayersWorld, &*Save().top3World})
    for (FakeLeaderboardUserData& entry : *board) entry.nationalID = 0;
  Me().nationalID = 1;
  TapWhenReady("Country");
  const std::vector<FakeLeaderboardCellView*>& rows = Scenes::FindFirst<PopupFakeLeaderboardAllUser>()->m_cellTop3;
  EXPECT_FALSE(rows[2]->GetNode().IsActiveSelf());
  ASSERT_TRUE(rows[0]->GetNode().IsActiveSelf() && rows[1]->GetNode().IsActiveSelf());
  EXPECT_EQ(rows[0]->Data()->index, 2);
  EXPECT_EQ(rows[1]->Data()->index, 1);
}

TEST_F(Leaderboard, TheEndOfLevelPanelShowsTheTrophiesOrTheClimbToANewRank) {
  BootAt(20);
  auto& panel = UI().GetNode().Instantiate<PopupFakeLeaderboardEndgame>(At({}, {1000, 1200}));
  const auto show = [&](bool isBonus, bool isBlind, bool isDaily) {
    Board().ShowLeaderBoardPanelEndGame(panel, isBonus, isBlind, isDaily);
    Frames(2);
  };
  show(false, false, false);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"You get x1", "Trophy!"}));
  EXPECT_EQ(Me().trophy, 1);
  EXPECT_EQ(Me().trophyWeekly, 0) << "the panel's award lasts, but does not count for the week";
  show(false, true, false);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"You get x3", "Trophies!"}));
  show(true, true, true);
  EXPECT_FALSE(panel.GetNode().IsActiveSelf());
  EXPECT_EQ(Me().trophy, 4);

  Me().trophy = 9;  // one short of the first rank
  show(true, false, false);
  const int position = Board().UserPosition(TypeRank::Weekly);
  EXPECT_EQ(panel.m_otherUserRankCellViews[0]->Data()->index, position - 2);
  EXPECT_EQ(panel.m_otherUserRankCellViews[1]->Data()->index, position - 1);
  EXPECT_FALSE(panel.m_otherUserRankCellViews[2]->GetNode().IsActiveSelf()) << "nobody is below the player";
  Wait(6);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Rank up!", "Novice"}));
  EXPECT_TRUE(panel.m_transNewRankParent->Child(2).Get<FakeLeaderboardCellView>()->Data()->isMe);
}

TEST(FakeLeaderboardDataSave, TheCountryBoardHoldsEachCountrysBestAndThePlayerAfterThemUnlessTheBest) {
  const auto entry = [](std::string name, int country, int trophy) {
    FakeLeaderboardUserData data;
    data.name = std::move(name);
    data.nationalID = country;
    data.trophy = trophy;
    return data;
  };
  FakeLeaderboardDataSave save;
  save.otherPlayersWorld = Entries{entry("a", 1, 10), entry("b", 2, 20), entry("c", 1, 30)};
  save.top3World = Entries{entry("d", 2, 40), entry("e", 1, 50), entry("f", 2, 60)};
  save.userDataLeaderboard = entry("me", 1, 35);
  save.userDataLeaderboard->isMe = true;
  const auto names = [](const Entries& entries) {
    std::vector<std::string> shown;
    for (const auto& data : entries) shown.push_back(data.name + "#" + std::to_string(data.index));
    return shown;
  };
  EXPECT_EQ(save.IndexOfPlayerCountry(), 3);
  EXPECT_THAT(names(save.top3ContainPlayerCountry()), ElementsAre("e#2", "f#1"));
  EXPECT_THAT(names(save.playersToShowOnListViewCountry()), ElementsAre("me#3", "e#2", "f#1"));
  EXPECT_THAT(names(save.top3ContainPlayerWorld()), ElementsAre("d#3", "e#2", "f#1"));

  save.userDataLeaderboard->trophy = 55;
  EXPECT_THAT(names(*save.allPlayersCountry()), ElementsAre("me#2", "f#1"));
  EXPECT_EQ(save.IndexOfPlayerWorld(), 2);
  EXPECT_THAT(names(save.top3ContainPlayerWorld()), ElementsAre("e#3", "me#2", "f#1"));

  save.otherPlayersWeekly.reset();
  const auto stored = FromJson<FakeLeaderboardDataSave>(ToJson(save));
  EXPECT_FALSE(stored.otherPlayersWeekly) << "a missing list stays missing, to be built at the next start";
  EXPECT_EQ(stored.top3World->size(), 3u);
  EXPECT_FALSE(save.AllPlayersWeekly());
  EXPECT_EQ(save.IndexOfPlayerWeekly(), -1);
  EXPECT_THAT(save.PlayersToShowOnListViewWeekly(), IsEmpty());
}

struct LeaderboardData : EngineTest {};

TEST_F(LeaderboardData, TheDailyStepGrowsTheWeakestFastest) {
  FakeLeaderboardDataSave save;
  save.otherPlayersWeekly = Entries(30);
  save.top3Weekly = Entries(3);
  save.UpdateDataWeeklyOnNewDay();
  std::vector<int> scores;
  for (const auto& data : *save.otherPlayersWeekly) scores.push_back(data.trophy);
  ASSERT_TRUE(std::ranges::is_sorted(scores));
  const auto within = [&](int least, int most) {
    return std::ranges::count_if(scores, [&](int score) { return score >= least && score <= most; });
  };
  EXPECT_EQ(within(3, 4), 9);
  EXPECT_EQ(within(6, 8), 12);
  EXPECT_EQ(within(10, 18), 9);
  for (const auto& leader : *save.top3Weekly)
    EXPECT_THAT(leader.trophy, testing::AllOf(testing::Ge(20), testing::Le(39)));
}

TEST_F(LeaderboardData, TheShippedFileHoldsRanksCountriesAndNamesEnoughForTheBoards) {
  const auto config = LoadContent<FakeLeaderboardDataConfig>("leaderboard.json");
  ASSERT_FALSE(config.ranksList.empty());
  EXPECT_LT(config.ranksList.back().maxFakeTrophies, 2267) << "below the named world leaders";
  for (std::size_t i = 1; i < config.ranksList.size(); ++i) {
    EXPECT_LT(config.ranksList[i - 1].trophyToRankup, config.ranksList[i].trophyToRankup);
    EXPECT_GT(config.ranksList[i].minFakeTrophies, config.ranksList[i - 1].maxFakeTrophies);
  }
  EXPECT_GT(config.nationalList.size(), 8u);
  for (int country = 0; country <= 7; ++country) {
    const NationalData* found = config.NationalByID(country);
    ASSERT_TRUE(found) << country;
    const std::u32string flag = DecodeUtf8(found->flagEmoji);
    EXPECT_TRUE(flag.size() == 2 && std::ranges::all_of(flag, [](char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }))
        << found->name << " needs a flag of two regional letters";
  }
  const std::set<std::string> names(config.nameList.begin(), config.nameList.end());
  EXPECT_GE(names.size(), 200u);
}

}  // namespace
}  // namespace Vorn::FakeLeaderboard
