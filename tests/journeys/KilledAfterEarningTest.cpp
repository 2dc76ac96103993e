#include "core/base/Controllers.h"
#include "core/events/EventController.h"
#include "core/events/SceneController.h"
#include "core/player/PlayerSecret.h"
#include "core/ui/UIGroup.h"
#include "liveops/balloon_streak/BalloonStreakController.h"
#include "liveops/leaderboard/FakeLeaderboardController.h"
#include "liveops/magic_streak/MagicStreakController.h"
#include "liveops/piggy_bank/PiggyBankController.h"
#include "liveops/season_pass/MasterPassController.h"
#include "support/fixtures/GameTest.h"
#include "support/fixtures/LevelPlay.h"
#include "support/fixtures/Sandbox.h"

namespace Vorn {
namespace {

constexpr int FramesBetweenKills = 10;
/// What a game takes at most to hear of an ad's close.
constexpr int FramesToHear = 3;
/// Home has settled once it has shown this long with nothing over it.
constexpr int SettledFrames = 90;
constexpr int MostFrames = 60 * 40;

/// All that a player keeps of a level and the events around it.
struct Earned {
  int level = 0, lives = 0, gold = 0;
  std::int64_t piggyBank = 0;
  int racePoints = 0, raceStep = 0, balloonStreak = 0, passKeys = 0, trophies = 0, weeklyTrophies = 0;

  bool operator==(const Earned&) const = default;
  static Earned Now() {
    HybridData& wallet = GameAccess::Wallet();
    const auto& leaderboard = *Controllers::Require<FakeLeaderboard::FakeLeaderboardController>().leaderDataSave;
    return {GameAccess::PlayerData().level,
            wallet.GetResourceCount(ResourceType::Live),
            wallet.GetResourceCount(ResourceType::Gold),
            PiggyBankController::Instance()->GoldAccumulate(),
            MagicStreak().Player().trophy,
            MagicStreak().Coefficient(),
            BalloonStreak().Count(),
            MasterPassController::Instance()->DataController().Data().totalKey,
            leaderboard.userDataLeaderboard->trophy,
            leaderboard.userDataLeaderboard->trophyWeekly};
  }
};

void PrintTo(const Earned& e, std::ostream* out) {
  *out << fmt::format(
      "level {}, lives {}, gold {}, piggy bank {}, race {} at step {}, balloons {}, keys {}, trophies {} and {}",
      e.level, e.lives, e.gold, e.piggyBank, e.racePoints, e.raceStep, e.balloonStreak, e.passKeys, e.trophies,
      e.weeklyTrophies);
}

/// One way through something that pays. The frames are counted from the win, or from the tap that closes the ad.
struct Way {
  const char* name;
  std::string player;  ///< merged into the record before the first start
  const char* choice;  ///< what the player leaves the won popup with, or none for the lives popup
  bool isRewarded = false, isAdDue = false, isRatingAsked = false;
};

void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

/// A run of the game that a finger plays along a way, one frame at a time.
class Replay : public Driver {
 public:
  Replay(const DriverOptions& start, const std::filesystem::path& data, const Way& way) : m_Way(way) {
    options = start;
    options.data = data;
  }

  /// From the start to the moment from which kills are tried.
  void PlayToTheMoment() {
    Boot();
    LevelPlay::UseEverywhere(LevelPlay::SimpleLevel());
    Sandbox::WaitForAdsLoaded(*this);
    if (m_Way.isAdDue) GetClock().Advance(100);
    atHome = Earned::Now();
    Engine::Current().frameEnded.Connect(m_Counter, [this] { ++frames; });
    if (m_Way.choice) {
      WaitUntil([this] { return CanTap("m_BtnPlay"); });
      Tap("m_BtnPlay");
      LevelPlay::WinSimpleLevel(*this);
    } else {
      Tap("m_BtnPlay");
      WaitForScreen("PopupMoreLive");
      Tap("m_BtnWatchAd");
      WaitUntil([this] { return CanTap("Close"); });
      Tap("sandboxClose");
      closedAdAt = 0;
    }
    frames = 0;
  }

  /// Takes one step along the way, and tells whether home has settled.
  bool Step() {
    if (Sandbox::IsAdShowing() && CanTap("Close")) {
      Tap("sandboxClose");
      closedAdAt = frames;
    } else if (CanTap("btnNoThanks")) {
      Tap("btnNoThanks");
      hasAnsweredRating = true;
    } else if (m_Way.choice && CanTap(m_Way.choice) && !std::exchange(m_HasChosen, true)) {
      Tap(m_Way.choice);
      choseAt = frames;
    } else {
      Frames();
    }
    const bool isSettling = Scenes::Find(SceneName::Main) && !IsShowing("ScreenLoading") &&
                            !GameAccess::UI().hasPopupShowed && !Sandbox::IsAdShowing();
    m_SettledFor = isSettling ? m_SettledFor + 1 : 0;
    if (frames > MostFrames)
      throw std::runtime_error("Home never settled; showing: " + testing::PrintToString(Screens()));
    return m_SettledFor >= SettledFrames;
  }

  /// Kills the run at that frame, or at the first one after it that the finger lets go of, and starts it again.
  void KillAtAndRelaunch(int frame) {
    while (frames < frame && !Step()) {
    }
    killedAt = frames;
    Kill();
    Boot();
  }

  Earned atHome;
  int frames = 0, killedAt = 0;
  bool hasAnsweredRating = false;
  /// When the finger made its choice, and when it closed an ad.
  std::optional<int> choseAt, closedAdAt;

 private:
  const Way& m_Way;
  Object m_Counter;
  bool m_HasChosen = false;
  int m_SettledFor = 0;
};

/// A player far enough in for every event to count the win: the piggy bank, the season pass, the leaderboard, the
/// Magic Streak's race and the Balloon Streak all run.
class KilledAfterEarning : public GameTest, public testing::WithParamInterface<Way> {
 protected:
  /// Walks the home queue once, so that every run after it starts at a quiet home.
  void Prepare() {
    options.player = GetParam().player;
    Boot();
    for (int step = 0; step < 40 && !(CanTap("m_BtnPlay") && !UI().hasPopupShowed); ++step) {
      for (const char* button : {"btnContinue", "tapToClaim", "m_BtnClaim", "btnClose"})
        if (CanTap(button)) {
          Tap(button);
          break;
        }
      Wait(0.5);
    }
    Tap("btnMasterPass");  // joins the pass
    Wait(1);
    while (CanTap("btnClose")) {
      Tap("btnClose");
      Wait(0.5);
    }
    ASSERT_FALSE(UI().hasPopupShowed);
    ASSERT_FALSE(MagicStreak().IsFinishStreak());
    ASSERT_TRUE(PiggyBankController::Instance()->IsUnlock());
    Quit();
    std::filesystem::copy(options.data, m_Start.path / "data", std::filesystem::copy_options::recursive);
    m_Options = options;
  }
  std::unique_ptr<Replay> NewRun() {
    const auto data = m_Runs.path / std::to_string(m_RunCount++);
    std::filesystem::copy(m_Start.path / "data", data, std::filesystem::copy_options::recursive);
    return std::make_unique<Replay>(m_Options, data, GetParam());
  }

  TempFolder m_Start, m_Runs;
  DriverOptions m_Options;
  int m_RunCount = 0;
};

TEST_P(KilledAfterEarning, KeepsAllThatTheRunWithoutAKillEarned) {
  Prepare();
  auto whole = NewRun();
  whole->PlayToTheMoment();
  while (!whole->Step()) {
  }
  const Earned after = Earned::Now();
  whole->Kill();
  ASSERT_THAT(whole->Exceptions(), IsEmpty());
  const Way& way = GetParam();
  EXPECT_EQ(whole->hasAnsweredRating, way.isRatingAsked);
  const bool isWin = way.choice != nullptr;
  const Earned& atHome = whole->atHome;
  if (isWin)
    EXPECT_TRUE(after.level > atHome.level && after.piggyBank > atHome.piggyBank &&
                after.racePoints > atHome.racePoints && after.raceStep > atHome.raceStep &&
                after.balloonStreak > atHome.balloonStreak && after.passKeys > atHome.passKeys &&
                after.trophies > atHome.trophies && after.weeklyTrophies > atHome.weeklyTrophies)
        << testing::PrintToString(atHome) << " to " << testing::PrintToString(after);
  EXPECT_GT(after.gold + after.lives, atHome.gold + atHome.lives) << "the choice pays";

  // The win pays at once, and the choice when it is made. A rewarded ad has made it once the ad has been watched and
  // closed, when the sandbox reports its reward: the frames from then until the game has surely heard are all tried.
  ASSERT_EQ(whole->closedAdAt.has_value(), way.isRewarded || way.isAdDue);
  const int paidAt = way.isRewarded ? *whole->closedAdAt : *whole->choseAt;
  std::set<int> kills;
  for (int frame = 0; frame <= whole->frames; frame += FramesBetweenKills) kills.insert(frame);
  if (way.isRewarded)
    for (int frame = paidAt; frame <= paidAt + FramesToHear; ++frame) kills.insert(frame);

  for (const int frame : kills) {
    auto run = NewRun();
    run->PlayToTheMoment();
    run->KillAtAndRelaunch(frame);
    Earned expected = after;
    if (run->killedAt < paidAt) {
      expected.gold = atHome.gold;
      expected.lives = atHome.lives;
    }
    EXPECT_EQ(Earned::Now(), expected) << "killed " << run->killedAt << " frames on";
    run->Kill();
    EXPECT_THAT(run->Exceptions(), IsEmpty());
  }
}

const Way Ways[] = {
    {.name = "ARatedWin", .player = R"({"level": 50})", .choice = "btnNext", .isRatingAsked = true},
    {.name = "AnInterstitialOnNext",
     .player = R"({"level": 51, "ratedApp": true})",
     .choice = "btnNext",
     .isAdDue = true},
    {.name = "TheDoubleGold", .player = R"({"level": 51, "ratedApp": true})", .choice = "btnGetX2", .isRewarded = true},
    {.name = "ALifeForAnAd",
     .player =
         R"({"level": 51, "ratedApp": true, "hybridData": {"DictResource": {"Live": 0}, "timeRefillLeft": 1700}})",
     .choice = nullptr,
     .isRewarded = true},
};
INSTANTIATE_TEST_SUITE_P(, KilledAfterEarning, testing::ValuesIn(Ways),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Vorn
