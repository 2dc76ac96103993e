/*
 * Runs the Magic Streak race: it loads the save, scores wins with a growing multiplier and shows
 * the result on the level's end popups. Build must load the configs before Start, which uses them
 * to fill the missing parts of the save. After that the game's events drive it: a win adds points
 * and moves the multiplier up a step, while a loss or an abandoned level resets it. The save is
 * shared by all these paths, and `isPlayedQuit` carries the state of a level over to the next run.
 */
#include "liveops/magic_streak/MagicStreakController.h"

#include "core/events/EventController.h"
#include "core/player/DataController.h"
#include "core/player/PlayerSecret.h"
#include "core/time/PeriodController.h"
#include "core/ui/UIGroup.h"
#include "engine/json/Content.h"
#include "engine/log/Log.h"
#include "home/level_end/PopupLevelLose.h"
#include "home/level_end/PopupLevelWin.h"
#include "liveops/magic_streak/views/LineMagicStreak.h"
#include "liveops/magic_streak/views/MagicStreakEndGame.h"
#include "liveops/magic_streak/views/PopupMagicStreak.h"

namespace Vorn {
using namespace FakeLeaderboard;
namespace {
constexpr std::chrono::hours RaceLength(24);
constexpr float StripDelay = 0.5f;
}  // namespace

void MagicStreakController::Build() {
  dataConfig = LoadContent<FakeLeaderboardDataConfig>("leaderboard.json");
  config = LoadContent<MagicStreakConfig>("magic_streak.json");
}

// Requiring a multiplier above 0 keeps the reset from being due again once it has been done.
void MagicStreakController::BehaviourAwake() {
  // The race's places are paid from the home queue; its end takes the multiplier back to the first step.
  Controllers::Require<PeriodController>().Add(
      *this, {[this] { return IsFinishStreak() && Coefficient() > 0; }, [this] { ResetCoefficient(); }});
}

void MagicStreakController::Start() {
  leaderDataSave = Data().LoadData<FakeMagicStreakDataSave>(FAKE_MAGIC_STREAK_DATA_SAVE);
  Data().SetAutoSaveObject(FAKE_MAGIC_STREAK_DATA_SAVE, leaderDataSave);
  FakeMagicStreakDataSave& save = *leaderDataSave;
  // The entry must exist before the country is written to it on the next line.
  if (!save.userDataMagicStreak) save.userDataMagicStreak.emplace(true);
  save.userDataMagicStreak->nationalID = GetCurrentCountryID();
  // Any count other than three rebuilds the leaders from their starting scores, which drops the
  // gains of past days.
  if (!save.top3MagicStreak || save.top3MagicStreak->size() != 3) save.AddFakeTop3MagicStreak(dataConfig, config);
  if (!save.otherPlayersMagicStreak) save.AddFakeOtherPlayer(dataConfig);
  // Runs at each start, so the opponents get new names and countries while their scores stay.
  save.AddOtherPlayer(dataConfig);
  CheckNewDay();
  // A flag still set at the start means that the last run ended during a level, which costs the
  // multiplier.
  if (IsUnlock() && save.isPlayedQuit) ResetCoefficient();
}

void MagicStreakController::CheckNewDay() {
  const DateTime last = leaderDataSave->lastTime, now = DateTime::Now();
  // Stored before the check below, so even a check that returns early becomes the base for the
  // next one.
  leaderDataSave->lastTime = now;
  // Never across New Year: the leaders wait for the next day of the new year.
  if (last.Year() <= 1 || now.Year() != last.Year() || now.DayOfYear() <= last.DayOfYear()) return;
  // One draw however long the absence: from day 100 to day 103 the leaders still grow once.
  Log::Info("Update top3 score");
  leaderDataSave->UpdateTop3(config);
}

void MagicStreakController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
  using namespace EventList::GamePlay;
  if (!IsUnlock()) return;
  if (gameEvent == EventList::PLAY_GAME) {
    // Cleared again by a win, a loss or the way home.
    leaderDataSave->isPlayedQuit = true;
    // A run killed during the level must find it abandoned.
    EventController::RaiseEvent(EventList::SAVE_DATA);
  } else if (gameEvent == LEVEL_WIN) {
    OnWin();
  } else if (gameEvent == GO_HOME) {
    leaderDataSave->isPlayedQuit = false;
  } else if (gameEvent == LEVEL_WIN_AFTER_ANIMATION) {
    PlaceStrip(UI().GetPopup<PopupLevelWin>(), false);
  } else if (gameEvent == LEVEL_LOSE) {
    // The strip is set up first, while the multiplier about to be lost can still be read.
    PlaceStrip(UI().GetPopup<PopupLevelLose>(), true);
    ResetCoefficient();
    leaderDataSave->isPlayedQuit = false;
  }
}

void MagicStreakController::OnWin() {
  leaderDataSave->isPlayedQuit = false;
  // Stays empty after a win outside a race, so an older step is not taken for this win's.
  m_StepBeforeWin.reset();
  if (!IsRaceActive()) return;
  // Read before ScoreLevel, which moves the step on.
  m_StepBeforeWin = Coefficient();
  AddRankLevel(ScoreLevel(false));
  EventController::RaiseEvent(EventList::SAVE_DATA);
}

void MagicStreakController::PlaceStrip(LevelResultPopup& popup, bool isScreenLose) {
  // The strip is made once and then shared, moving to whichever end popup is shown.
  if (!m_PopupMagicStreakEndGame) {
    m_PopupMagicStreakEndGame = &popup.bottom->Instantiate<MagicStreakEndGame>();
    popup.AddBottomUIEvent(*m_PopupMagicStreakEndGame);
  }
  MagicStreakEndGame& strip = *m_PopupMagicStreakEndGame;
  strip.GetNode().SetParent(*popup.bottom, Keep::LocalPlacement);
  strip.ActiveMagicStreak(StripDelay, isScreenLose);
  // Asked only after ActiveMagicStreak has given the strip its new state.
  strip.SetActive(strip.IsShowEvent());
}

// Strictly above: with 10 in the config the feature opens at level 11.
bool MagicStreakController::IsUnlock() const { return PlayerData().level > dataConfig.levelUnlockFeature; }

bool MagicStreakController::IsFinishStreak() const { return TimeEndMagicStreak() - DateTime::Now() < TimeSpan{}; }

bool MagicStreakController::IsRaceActive() const {
  return PlayerData().level >= dataConfig.levelUnlockFeature && !IsFinishStreak();
}

void MagicStreakController::BeginMagicStreak() {
  // The end is stored as a point in time, so the race runs on while the game is closed.
  leaderDataSave->tickTimeEndMagicStreak = (DateTime::Now() + RaceLength).Ticks();
  // Replaces the whole entry, so the last race's score is gone.
  leaderDataSave->userDataMagicStreak.emplace(true);
  EventController::RaiseEvent(BEGIN_MAGIC_STREAK);
}

// Returns the points of a level and moves the step. With multipliers 1, 2, 5, four wins in a row
// pay 1, 2, 5 and 5 while the step goes 1, 2, 3 and stays at 3; a loss pays 0 and sets it to 0.
int MagicStreakController::ScoreLevel(bool isLose) {
  int& step = leaderDataSave->coefficientsMagicStreak;
  if (isLose) {
    step = 0;
    return 0;
  }
  const int points = config.Multiplier(step);
  if (step < config.MaxStep()) ++step;
  return points;
}

void MagicStreakController::ShowMagicStreak() {
  // Fetched on the first show only, so the hide handler is connected just once.
  if (!m_PopupMagicStreak) {
    m_PopupMagicStreak = &UI().GetPopup<PopupMagicStreak>();
    // Once hidden, so that the end of the queue sees no popup and flies the prize in.
    m_PopupMagicStreak->onHideDone.Connect(*this, [this] { OnHide(); });
  }
  UI().ShowScreen(*m_PopupMagicStreak);
}

void MagicStreakController::HideMagicStreak() {
  if (m_PopupMagicStreak) UI().HideScreen(*m_PopupMagicStreak, true);
}

void MagicStreakController::AddRankLevel(int numberRankUp) {
  Entry& player = *leaderDataSave->userDataMagicStreak;
  player.trophy += numberRankUp;
  // Keeps the best score across races: at a best of 40, a rise from 38 to 43 makes it 43, and a
  // later race starting lower leaves it there.
  PlayerData().streakCupWins = std::max(PlayerData().streakCupWins, player.trophy);
}

// A null entry stands for the player.
LeaderboardRankData MagicStreakController::UserRank(const Entry* entry) const {
  return TrophyToRank((entry ? *entry : Player()).trophy);
}

void MagicStreakController::UpdateMyUserCellView(LineMagicStreak& cell) const { cell.LoadData(Player(), false, false); }

// Renews the player and the opponents but leaves the multiplier and the race's end as they are.
void MagicStreakController::ResetData() {
  leaderDataSave->userDataMagicStreak.emplace(true);
  leaderDataSave->AddFakeTop3MagicStreak(dataConfig, config);
  leaderDataSave->AddFakeOtherPlayer(dataConfig);
  leaderDataSave->AddOtherPlayer(dataConfig);
}

int MagicStreakController::AddTrophy(bool isBonusLevel, bool isBlindMode, bool isInDailyMode) {
  const int level = PlayerData().level;
  if (level < 3 || isInDailyMode) return 0;
  if (!leaderDataSave->userDataMagicStreak) leaderDataSave->userDataMagicStreak.emplace(true);
  const bool isEarlyLevel = level == 3 || level == 4 || level == 6 || level == 7;
  // The first match wins: level 6 in blind mode gives 2, because early levels come first, while
  // level 5 gives 3 in blind mode, 2 as a bonus level and 1 otherwise.
  const int trophies = isEarlyLevel ? 2 : isBlindMode ? 3 : isBonusLevel ? 2 : 1;
  leaderDataSave->userDataMagicStreak->trophy += trophies;
  return trophies;
}

}  // namespace Vorn
