/*
 * Plays the 24-hour race through the real screens: wins score points by a multiplier that climbs
 * with each win in a row, a loss takes the multiplier back, and the race's end pays a prize and
 * starts the next one. The race fixture supplies the moves between home, level and popups, and the
 * tests read the result from the controller and its saved data. Content and clock options are set
 * before the boot that uses them. Some tests write the step, score or end time straight into the
 * save to reach a state quickly. The warning fixture adds a panel on its own to check when
 * quitting is questioned.
 */
#include "core/events/EventController.h"
#include "core/player/DataController.h"
#include "core/text/CurrencyFormat.h"
#include "core/ui/UIGroup.h"
#include "engine/scene/Scenes.h"
#include "liveops/PaidEventTest.h"
#include "liveops/balloon_streak/BalloonStreakController.h"
#include "liveops/magic_streak/EventWarningStreakPelto.h"
#include "liveops/magic_streak/MagicStreakController.h"
#include "liveops/magic_streak/views/ButtonMagicStreak.h"
#include "liveops/magic_streak/views/MagicStreakEndGame.h"

namespace Vorn {
namespace {

constexpr double Hour = 3600;
constexpr int UnlockLevel = 10;  // content/leaderboard.json

/// A prize for every place, so that a race ends with gold wherever the player stands.
std::string PrizesForAllPlaces() {
  std::string prizes;
  // The prizes fall by 3 a place, from 997 for the first to 100 for place 300, so they stay above
  // zero and no two places pay the same.
  for (int place = 1; place <= 300; ++place) prizes += (place > 1 ? "," : "") + std::to_string(1000 - 3 * place);
  return R"({"rewardRankList": [)" + prizes + "]}";
}

struct MagicStreakRace : PaidEventTest {
  /// With the starter pack's offer out of the home queue.
  void BootAt(int level) {
    PaidEventTest::BootAt(level);
    PlayerData().levelShowStarterPack = 999;
  }
  static MagicStreakController& Streak() { return MagicStreak(); }
  static int Score() { return Streak().Player().trophy; }
  static int Step() { return Streak().Coefficient(); }
  /// Past the unlock level the first race begins where a finished one would: at the popup's continue.
  void BootRacingAt(int level) {
    BootAt(level);
    WaitForScreen("PopupMagicStreak");
    TapWhenReady("btnContinue");
    TapWhenReady("btnClose");
  }
  // Inactive strips count too: null means that there is none, while one hidden in favour of
  // another streak's strip is still found.
  static MagicStreakEndGame* Strip() { return Scenes::FindFirst<MagicStreakEndGame>(Search::IncludeInactive); }
  /// From home, through the won popup's scoring, and back home.
  void WinAndGoHome() {
    WinLevel();
    Wait(1);
    GoHomeFromWin();
  }
  void StartLevel(int seconds = 120) {
    // The level has to be replaced before the play button is tapped, as the tap starts whatever is
    // in use.
    LevelPlay::UseEverywhere(LevelPlay::SimpleLevel(seconds));
    TapWhenReady("m_BtnPlay");
    LevelPlay::WaitForBoard(*this);
    LevelPlay::Drag(*this, {{2, 1}});  // the first drop, which wins nothing
  }
  void LoseLevelAndGoHome() {
    // Three seconds without a further move let the time run out, which is how the level is lost.
    StartLevel(3);
    WaitForScreen("PopupTimeUp");
    // How many warnings come depends on the streaks at stake, so the loop gives up until the lose
    // popup shows, three times at most.
    for (int panels = 0; panels < 3 && !IsShowing("PopupLevelLose"); ++panels) {  // past the streaks' warnings
      Tap("btnGiveUp");
      Wait(0.5);
    }
    WaitForScreen("PopupLevelLose");
    Wait(1);
    TapWhenReady("btnClose");
    WaitUntil([&] { return Scenes::Find("Main") && !IsShowing("ScreenLoading"); });
    // Puts the ordinary level back; otherwise the next win would have to be made within three
    // seconds.
    LevelPlay::UseEverywhere(LevelPlay::SimpleLevel());
    Wait(0.5);
  }
};

TEST_F(MagicStreakRace, AJourneyFromTheFirstRaceToItsPrizeAndTheNext) {
  options.content["leaderboard.json"] = PrizesForAllPlaces();
  BootAt(UnlockLevel);
  TapWhenReady("m_Button");
  ASSERT_TRUE(IsShowing("PopupMagicStreak"));
  EXPECT_NEAR(TotalSeconds(Streak().TimeEndMagicStreak() - DateTime::Now()), 24 * Hour, 5);
  TapWhenReady("btnClose");

  int score = 0;
  // Each pair holds the points of a win and the step after it. A win is paid by the step held
  // before it: steps 0 to 4 pay 1, 5, 10, 25 and 100, and step 5 is the top and pays 100 again.
  // Together that makes 241.
  for (const auto& [points, step] : {std::pair{1, 1}, {5, 2}, {10, 3}, {25, 4}, {100, 5}, {100, 5}}) {
    SCOPED_TRACE(score);
    WinAndGoHome();
    // The expectation also adds the points to the running total, so it must stay in place for the
    // later rounds to compare rightly.
    EXPECT_EQ(Score(), score += points);
    EXPECT_EQ(Step(), step);
  }
  EXPECT_EQ(PlayerData().streakCupWins, 241);
  Restart();
  EXPECT_EQ(Score(), 241);
  EXPECT_EQ(Step(), 5);

  // A loss costs the step but not the score, and the next win starts again at 1 point: 241 + 1 =
  // 242.
  LoseLevelAndGoHome();
  EXPECT_EQ(Score(), 241);
  EXPECT_EQ(Step(), 0);
  WinAndGoHome();
  EXPECT_EQ(Score(), 242);
  EXPECT_EQ(Step(), 1);

  // Ending the run in mid-level counts as losing it, so quitting the app does not save the
  // multiplier.
  StartLevel();
  Restart();
  EXPECT_EQ(Step(), 0) << "the abandoned level";
  EXPECT_EQ(Score(), 242);

  // The step already stands at 0, so it is raised first; without this the reset checked below
  // would prove nothing. The 25 hours then outlast the race.
  Streak().leaderDataSave->coefficientsMagicStreak = 3;
  Relaunch(25 * Hour);
  WaitForScreen("PopupMagicStreak");
  Wait(1);
  // A finished race cannot be dismissed: the continue button is the one way on, because it pays
  // the prize and begins the next race.
  EXPECT_FALSE(CanTap("btnClose"));
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"The race is over!", "Finished"}));
  EXPECT_EQ(Step(), 0) << "the finished countdown resets the multiplier";
  // Both are read before the tap, which clears the score that the rank comes from.
  const int gold = Gold(), prize = Streak().dataConfig.GetRewardByRank(Streak().Player().rank);
  EXPECT_GT(prize, 0);
  EXPECT_EQ(Streak().Player().rank, Streak().UserPosition());
  TapWhenReady("btnContinue");
  EXPECT_EQ(Gold(), gold + prize);
  EXPECT_EQ(Score(), 0);
  EXPECT_NEAR(TotalSeconds(Streak().TimeEndMagicStreak() - DateTime::Now()), 24 * Hour, 5);
  TapWhenReady("btnClose");
  // The gold is credited with the tap. goldAdded is what still has to fly in on screen, and it
  // drops to 0 once that is done.
  Wait(2);
  EXPECT_EQ(PlayerData().goldAdded, 0) << "the prize has flown in";
  Kill();  // the prize and the next race were saved with the tap
  Boot();
  Wait(2);
  EXPECT_EQ(Gold(), gold + prize);
  EXPECT_EQ(Score(), 0);
  EXPECT_FALSE(Streak().IsFinishStreak());
  EXPECT_FALSE(IsShowing("PopupMagicStreak"));
}

TEST_F(MagicStreakRace, AFinishedRaceWaitsItsTurnInTheHomeQueueAndPaysNothingForNoScore) {
  options.content["streak_ladder.json"] = R"({"levelUnlock": 6})";
  BootRacingAt(12);
  // Written to the save by hand, then saved, so that the relaunch finds it and the ladder's popup
  // has a reason to open first.
  BalloonStreak().dataSave->countWinStreak = 3;  // a chest waits on the ladder
  Data().SaveData();
  Relaunch(25 * Hour);
  WaitForScreen("PopupStreakLadder");
  EXPECT_FALSE(IsShowing("PopupMagicStreak"));
  TapWhenReady("tapToClaim");
  TapWhenReady("btnClose");
  WaitForScreen("PopupMagicStreak");
  // No level was won in this race, so continuing pays nothing, yet it still begins the next race
  // and frees the close button.
  const int gold = Gold();
  TapWhenReady("btnContinue");
  EXPECT_EQ(Gold(), gold);
  EXPECT_FALSE(Streak().IsFinishStreak());
  EXPECT_TRUE(CanTap("btnClose"));
}

TEST_F(MagicStreakRace, ClosingItAfterOpeningItByHandDoesNotMoveTheHomeQueue) {
  BootAt(UnlockLevel);
  TapWhenReady("m_Button");
  // Stands in for gold waiting to fly in. If closing the popup moved the queue on, this would be 0
  // after the wait.
  PlayerData().goldAdded = 50;  // the end of the queue would fly this in
  TapWhenReady("btnClose");
  Wait(2);
  EXPECT_EQ(PlayerData().goldAdded, 50);
}

TEST_F(MagicStreakRace, ItsHelpClosesOnlyOnceEveryRuleHasAppeared) {
  BootAt(UnlockLevel);
  TapWhenReady("m_Button");
  const std::string rule = "Win levels to score points in a race of 24 hours";
  Tap("btnInfo");
  // The first tap on close comes at 0.4 seconds and is ignored; the second, about 1.5 seconds
  // later, closes the help but leaves the popup beneath it open.
  Wait(0.4);
  Tap("btnClose");
  Wait(0.5);
  EXPECT_THAT(Texts(), Contains(rule));
  Wait(1);
  Tap("btnClose");
  Wait(0.5);
  EXPECT_THAT(Texts(), Not(Contains(rule)));
  EXPECT_TRUE(IsShowing("PopupMagicStreak"));
}

TEST_F(MagicStreakRace, BelowTheUnlockLevelNothingShowsOrScores) {
  options.content["leaderboard.json"] = R"({"levelUnlockFeature": 13})";
  BootAt(12);
  EXPECT_FALSE(CanTap("m_Button"));
  // Begins a race by hand and lets its time run out, so that the level alone has to keep the popup
  // away.
  Streak().BeginMagicStreak();
  Relaunch(25 * Hour);
  Wait(1);
  EXPECT_FALSE(IsShowing("PopupMagicStreak"));
  LevelPlay::UseEverywhere(LevelPlay::SimpleLevel());
  WinLevel();
  Wait(1);
  EXPECT_EQ(Score(), 0);
  EXPECT_EQ(Strip(), nullptr);
}

TEST_F(MagicStreakRace, TheStripShowsBelowTheBalloonStreaksLevelAndTheBarFollowsTheStep) {
  options.content["streak_ladder.json"] = R"({"levelUnlock": 13})";
  BootRacingAt(12);
  Streak().leaderDataSave->coefficientsMagicStreak = 3;
  WinLevel();
  // Two frames catch the bar before it moves. It shows the multiplier of the latest win in the
  // row: step 3 reads x10, and after this win step 4 reads x25.
  Frames(2);
  ASSERT_NE(Strip(), nullptr);
  // Kept through the next two levels and read again at the end, so the strip has to outlive each
  // of them.
  CoefficientsBar& bar = *Strip()->coefficientsBar;
  EXPECT_EQ(bar.txtCoefficients->text, "x10");
  Wait(2);
  EXPECT_EQ(bar.txtCoefficients->text, "x25");
  EXPECT_TRUE(Strip()->GetNode().IsActiveInHierarchy());
  EXPECT_EQ(Score(), 25);
  GoHomeFromWin();

  // The first win led to level 13, where the Balloon Streak unlocks and its strip comes to the
  // front. This win is paid by step 4: 25 + 100 = 125.
  WinLevel();
  Wait(2);
  EXPECT_EQ(Score(), 125) << "it scores while the Balloon Streak's strip takes its place";
  EXPECT_FALSE(Strip()->GetNode().IsActiveInHierarchy());
  GoHomeFromWin();
  LoseLevelAndGoHome();
  EXPECT_EQ(bar.txtCoefficients->text, "x1");
}

TEST_F(MagicStreakRace, TheHomeButtonShowsTheScoreInThousands) {
  BootRacingAt(UnlockLevel + 1);
  auto& button = *Scenes::FindFirst<ButtonMagicStreak>();
  for (const auto& [score, text] : {std::pair{999, "999"}, {1500, "1k"}, {23456, "23k"}}) {
    // The score is written behind the button's back, so the button has to be set up again to show
    // it. Thousands are cut, not rounded: 1500 reads 1k.
    Streak().leaderDataSave->userDataMagicStreak->trophy = score;
    button.InitButtonMagicStreak();
    EXPECT_EQ(button.m_TxtNumberMagic->text, text);
  }
  Relaunch(25 * Hour);
  WaitForScreen("PopupMagicStreak");
  // Looked up afresh, because the button found earlier belonged to the run before the relaunch.
  EXPECT_EQ(Scenes::FindFirst<ButtonMagicStreak>()->m_TxtNumberMagic->text, "");
}

TEST_F(MagicStreakRace, ItsCountdownsFollowTheClockAndItsEndTakesTheStepBackAlsoWhileAway) {
  BootRacingAt(UnlockLevel + 1);
  const ButtonMagicStreak* button = Scenes::FindFirst<ButtonMagicStreak>();
  ASSERT_NE(button, nullptr);
  // This reference stays good across Away, which returns to the same running scene, unlike a
  // relaunch.
  const Label& homeTime = *button->m_TimeMagic->txtTime;
  Away(2 * Hour);
  Frames(2);
  const auto secondsLeft = [&] { return TotalSeconds(Streak().TimeEndMagicStreak() - DateTime::Now()); };
  EXPECT_EQ(homeTime.text, CurrencyFormat::FormatTime(static_cast<int>(secondsLeft())));
  EXPECT_LT(secondsLeft(), 22 * Hour);

  Streak().leaderDataSave->coefficientsMagicStreak = 3;
  // With the 2 hours before, this passes the full 24, so the race ends with nobody looking and the
  // step must be settled on the return.
  Away(22 * Hour);
  EXPECT_EQ(Step(), 0) << "the race ended while away";
  EXPECT_EQ(homeTime.text, "Finished");

  // A race that ends while a level is played shows as over on the won popup's strip.
  Relaunch();
  WaitForScreen("PopupMagicStreak");
  TapWhenReady("btnContinue");
  TapWhenReady("btnClose");
  Streak().leaderDataSave->coefficientsMagicStreak = 3;
  // The end falls 20 seconds from now. The wait of 25 passes it, yet stays well within the level's
  // 120 seconds, so the level can still be won.
  Streak().leaderDataSave->tickTimeEndMagicStreak = (DateTime::Now() + std::chrono::seconds(20)).Ticks();
  StartLevel();
  Wait(25);
  LevelPlay::WinSimpleLevel(*this);
  WaitForScreen("PopupLevelWin");
  Wait(1);
  ASSERT_NE(Strip(), nullptr);
  EXPECT_EQ(Strip()->timeMagicStreak->txtTime->text, "Finished");
  EXPECT_EQ(Step(), 0);
  EXPECT_EQ(Score(), 0) << "nothing scores after the end";
}

TEST_F(MagicStreakRace, TheLeadersGrowOncePerNewDayAndNeverAcrossNewYear) {
  options.clock = "2026-12-31T20:00:00";
  BootAt(UnlockLevel);
  // Asks for the controller at each call, so it keeps working after a relaunch, and keys the
  // scores by name, so a change of order does not matter.
  const auto leaders = [] {
    std::map<std::string, int> scores;
    for (const auto& leader : *MagicStreak().leaderDataSave->top3MagicStreak) scores[leader.name] = leader.trophy;
    return scores;
  };
  EXPECT_EQ(leaders(), (std::map<std::string, int>{{"Mave Tollan", 1460}, {"Pell Orrin", 1264}, {"Ysa Quarrow", 900}}));
  // Six hours after 20:00 it is 02:00 on 1 January: a new day, but in a new year, and no leader
  // grows.
  Relaunch(6 * Hour);
  EXPECT_EQ(leaders()["Pell Orrin"], 1264) << "1 January";
  // Now it is 4 January. Three midnights have passed, yet each leader gains once: the middle one
  // by 5 to 10, where three gains of at least 5 would make 15.
  Relaunch(72 * Hour);
  const auto grown = leaders();
  EXPECT_THAT(grown.at("Pell Orrin") - 1264, testing::AllOf(testing::Ge(5), testing::Le(10)));
  EXPECT_THAT(grown.at("Mave Tollan") - 1460, testing::AllOf(testing::Ge(4), testing::Le(6)));
  EXPECT_THAT(grown.at("Ysa Quarrow") - 900, testing::AllOf(testing::Ge(2), testing::Le(4)));
  Relaunch(Hour);
  EXPECT_EQ(leaders(), grown) << "the same day";
  // The gains differ from leader to leader, and the list must still stand lowest first afterwards.
  EXPECT_TRUE(std::ranges::is_sorted(*Streak().leaderDataSave->top3MagicStreak, {},
                                     &FakeLeaderboard::FakeLeaderboardUserData::trophy));
}

TEST_F(MagicStreakRace, ThePodiumShowsBoardPlacesAndALeaderKeepsAnEqualScore) {
  BootAt(UnlockLevel);
  FakeMagicStreakDataSave& save = *Streak().leaderDataSave;
  // A field of five makes the board small enough to count: 5 + 3 leaders + the player = 9 places.
  save.otherPlayersMagicStreak = FakeLeaderboard::Entries(5);  // all at 0
  // Equal to the second leader's score. The podium runs lowest first, so the player in place 3
  // comes at the front and that leader in the middle.
  save.userDataMagicStreak->trophy = 1264;
  const auto podium = save.top3ContainPlayerMagicStreak();
  ASSERT_EQ(podium.size(), 3u);
  EXPECT_EQ(podium[1].name, "Pell Orrin");
  EXPECT_EQ(podium[0].isMe ? podium[0].index : -1, 3) << "below the leader of equal score";
  EXPECT_EQ(save.IndexOfPlayer(), 3);
  save.userDataMagicStreak->trophy = 0;
  EXPECT_EQ(save.IndexOfPlayer(), 9) << "last, below the field's zeros";
  save.userDataMagicStreak->trophy = 5000;
  EXPECT_TRUE(save.top3ContainPlayerMagicStreak().back().isMe);
  EXPECT_EQ(save.top3ContainPlayerMagicStreak().back().index, 1);
  EXPECT_TRUE(save.playersToShowOnListView().back().isMe) << "no row above the first place";
}

TEST_F(MagicStreakRace, WithTheShippedDataEveryPayingPlaceCanBeWon) {
  BootAt(UnlockLevel);
  FakeMagicStreakDataSave& save = *Streak().leaderDataSave;
  using FakeLeaderboard::FakeLeaderboardUserData;
  std::vector<int> best;  // the opponents' scores, best first
  // The board runs from the last place to the first, so inserting each opponent at the front turns
  // the order round.
  const auto board = save.allPlayersMagicStreak();
  for (const auto& entry : *board)
    if (!entry.isMe) best.insert(best.begin(), entry.trophy);
  EXPECT_TRUE(std::ranges::is_sorted(best, std::greater{}));
  for (const int place : {1, 2, 3}) {
    SCOPED_TRACE(place);
    // One point more than the opponent in that place is enough to take it, and still no more than
    // the opponent above has. In the podium, place 1 is slot 2 and place 3 is slot 0.
    save.userDataMagicStreak->trophy = best[place - 1] + 1;
    EXPECT_EQ(save.IndexOfPlayer(), place);
    const auto podium = save.top3ContainPlayerMagicStreak();
    ASSERT_EQ(podium.size(), 3u);
    EXPECT_TRUE(podium[3 - place].isMe);
    EXPECT_THAT((std::array{podium[0].index, podium[1].index, podium[2].index}), ElementsAre(3, 2, 1));
    EXPECT_GT(Streak().dataConfig.GetRewardByRank(place), 0);
  }
  // A tie goes to the opponent, so a score equal to the third best gives place 4, off the podium.
  save.userDataMagicStreak->trophy = best[2];
  EXPECT_EQ(save.IndexOfPlayer(), 4) << "below the third place's equal score";
  EXPECT_FALSE(std::ranges::any_of(save.top3ContainPlayerMagicStreak(), &FakeLeaderboardUserData::isMe));
}

struct MagicStreakWarning : MagicStreakRace {
  EventWarningStreakPelto& Panel() {
    // Built at the first call, which lets a test boot and set its data first. Later calls give the
    // same panel.
    if (!m_Panel) m_Panel = &AddMagicStreakWarning(UI().GetNode(), At({}, {780, 560}));
    return *m_Panel;
  }
  EventWarningStreakPelto* m_Panel = nullptr;
};

TEST_F(MagicStreakWarning, ShowsWhileARunningRaceHasTwoWinsInARowAndAcceptingResetsThem) {
  BootAt(UnlockLevel + 1);
  // Starts the race without going through the popup.
  Streak().BeginMagicStreak();
  // The panel shows from step 2 on; a single win in a row is not worth a warning.
  for (const auto& [step, isShow] : {std::pair{0, false}, {1, false}, {2, true}, {5, true}}) {
    Streak().leaderDataSave->coefficientsMagicStreak = step;
    EXPECT_EQ(Panel().IsShow(), isShow) << step;
  }
  Streak().leaderDataSave->tickTimeEndMagicStreak = (DateTime::Now() - std::chrono::seconds(1)).Ticks();
  EXPECT_FALSE(Panel().IsShow()) << "finished";
  // A new race leaves the step of 5 standing, so the level alone decides the next two checks: 10
  // still counts as locked here, 11 does not.
  Streak().BeginMagicStreak();
  PlayerData().level = UnlockLevel;
  EXPECT_FALSE(Panel().IsShow()) << "locked";
  PlayerData().level = UnlockLevel + 1;
  EXPECT_TRUE(Panel().IsShow());
  Panel().ActionAcceptWarning();
  EXPECT_EQ(Step(), 0);
}

TEST_F(MagicStreakWarning, DrainsTheBarAgainAndAgainWhileItIsSeen) {
  BootAt(UnlockLevel + 1);
  Streak().leaderDataSave->coefficientsMagicStreak = 4;
  Slider& bar = *Panel().coefficientMagicStreak->barCoefficients;
  Panel().SetActive(true);
  // Waits before it reads, so the times add up: the first four readings fall at 0.5, 1.4, 1.9 and
  // 2.9 seconds after the panel is shown.
  const auto valueAt = [&](double seconds) {
    Wait(seconds);
    return bar.Value();
  };
  // The bar starts one below the step, at 3 for step 4, and its text names the multiplier of the
  // last win.
  EXPECT_FLOAT_EQ(valueAt(0.5), 3);
  EXPECT_EQ(Panel().coefficientMagicStreak->txtCoefficients->text, "x25");
  EXPECT_FLOAT_EQ(valueAt(0.9), 0);
  EXPECT_FLOAT_EQ(valueAt(0.5), 3) << "restarted";
  EXPECT_GT(valueAt(1.0), 0);
  Panel().SetActive(false);
  EXPECT_FLOAT_EQ(valueAt(2), 0) << "no restart out of sight";
  Panel().SetActive(true);
  EXPECT_FLOAT_EQ(valueAt(0.3), 3) << "restarted when shown again";
}

TEST_F(MagicStreakWarning, QuittingPastBothStreaksTakesThreeConfirmsAndCostsBoth) {
  options.content["streak_ladder.json"] = R"({"levelUnlock": 6})";
  BootRacingAt(12);
  const auto press = [this](const char* button) {
    Tap(button);
    Wait(0.5);
  };
  const char* warning = "You will lose your Magic Streak multiplier!";
  // Both streaks are set once the level is running, so nothing on the way into it can change them.
  StartLevel();
  BalloonStreak().dataSave->countWinStreak = 4;
  Streak().leaderDataSave->coefficientsMagicStreak = 3;
  // Back asks whether to quit, the first confirm leads to one streak's warning and the second to
  // the Magic Streak's. Closing at that point costs neither streak.
  press("btnBack");
  press("btnConfirm");
  press("btnConfirm");
  EXPECT_THAT(Texts(), Contains(warning));
  press("btnClose");
  EXPECT_EQ(Step(), 3);
  EXPECT_EQ(BalloonStreak().Count(), 4);
  // Backing out forgets the confirms already given: the questions start from the first one, and it
  // takes all three again.
  press("btnBack");
  EXPECT_THAT(Texts(), Not(Contains(warning)));
  for (int confirms = 0; confirms < 3; ++confirms) press("btnConfirm");
  EXPECT_FALSE(IsShowing("PopupConfirm"));
  EXPECT_EQ(Step(), 0);
  EXPECT_EQ(BalloonStreak().Count(), 0);

  WaitForScreen("ScreenMainSmoothSwitchTab");
  StartLevel();
  // With the other streak at 0 and this one at 1 there is nothing to warn of, so the first confirm
  // quits and the step stays.
  Streak().leaderDataSave->coefficientsMagicStreak = 1;
  press("btnBack");
  press("btnConfirm");
  EXPECT_FALSE(IsShowing("PopupConfirm")) << "one win in a row is not worth a warning";
  EXPECT_EQ(Step(), 1);
}

TEST(MagicStreakConfig, RefusesDataThatWouldBreakTheRace) {
  // Returns a callable holding its own copies of the texts, since the matchers below run the
  // loading themselves.
  const auto load = [](const std::string& leaders, const std::string& multipliers = "[1, 5]") {
    return [=] {
      FromJson<MagicStreakConfig>(R"({"multipliers": )" + multipliers + R"(, "leaders": )" + leaders + "}",
                                  JsonStyle::Content);
    };
  };
  const std::string leader = R"({"name": "A", "trophy": 5, "minDailyGain": 1, "maxDailyGain": 2})";
  // The second and third leaders give no daily gains, which is allowed: this list loads.
  const std::string three = "[" + leader + "," + R"({"name": "B", "trophy": 5}, {"name": "C", "trophy": 5}])";
  EXPECT_NO_THROW(load(three)());
  EXPECT_THAT(load("[" + leader + "]"), testing::ThrowsMessage<JsonError>(HasSubstr("leaders")));
  EXPECT_THAT(load("[" + leader + "," + leader + "," + leader + "]"),
              testing::ThrowsMessage<JsonError>(HasSubstr("repeat")));
  EXPECT_THAT(load(three, "[]"), testing::ThrowsMessage<JsonError>(HasSubstr("multipliers")));
  std::string backwards = three;
  // 17 is the length of the replaced text. The largest gain is now 0, below the smallest of 1.
  // Should the text in leader change, find gives npos and replace throws.
  backwards.replace(backwards.find(R"("maxDailyGain": 2)"), 17, R"("maxDailyGain": 0)");
  EXPECT_THAT(load(backwards), testing::ThrowsMessage<JsonError>(HasSubstr("maxDailyGain")));
}

}  // namespace
}  // namespace Vorn
