/*
 * Keeps the player's trophies and the opponents' boards in step with the game: a won level adds
 * points, a later day grows the opponents, and the end of a week pays and restarts the weekly
 * board. The work is done on leaderDataSave, which InitDataOnStartApp fills at the start for an
 * unlocked player, or else at the first home visit after the unlock. A week is settled either by
 * the PeriodController callback or by the home queue through OnShow, and both go through
 * OnEndWeekly.
 */
#include "liveops/leaderboard/FakeLeaderboardController.h"

#include "core/events/SceneController.h"
#include "core/player/DataController.h"
#include "core/player/PlayerSecret.h"
#include "core/time/PeriodController.h"
#include "core/ui/UIGroup.h"
#include "engine/json/Content.h"
#include "liveops/leaderboard/views/FakeLeaderBoardCongratReward.h"
#include "liveops/leaderboard/views/FakeLeaderboardCellView.h"
#include "liveops/leaderboard/views/PopupFakeLeaderboard.h"
#include "liveops/leaderboard/views/PopupFakeLeaderboardEndgame.h"

namespace Vorn::FakeLeaderboard {
namespace {
/// Levels after which the end-of-level panel shows the way up the board.
bool IsRankupLevel(int level) { return level == 7 || level == 11 || (level >= 17 && (level - 17) % 5 == 0); }
}  // namespace

void FakeLeaderboardController::Build() { dataConfig = LoadContent<FakeLeaderboardDataConfig>("leaderboard.json"); }

bool FakeLeaderboardController::IsUnlock() const { return PlayerData().level > dataConfig.levelUnlockFeature; }

void FakeLeaderboardController::BehaviourAwake() {
  // Registered before the unlock check, so that a player who unlocks during this run is still
  // covered; IsWeekOver tests the unlock itself.
  Controllers::Require<PeriodController>().Add(*this, {[this] { return IsWeekOver(); }, [this] { OnEndWeekly(); }});
  if (!IsUnlock()) return;
  InitDataOnStartApp();
  InitDataOnNewDay();
}

void FakeLeaderboardController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
  using namespace EventList::GamePlay;
  if (!IsUnlock()) return;
  if (gameEvent == GO_HOME && (!leaderDataSave || !leaderDataSave->wasInitFirstTime)) {
    OnUnlockLeaderBoard();
    // Can only be set now, since leaderDataSave may have been null until the call above.
    // IsWeekOver stays false until this flag is true.
    leaderDataSave->wasInitFirstTime = true;
  } else if (gameEvent == LEVEL_WIN && leaderDataSave) {
    AddRankLevel(1);
  }
}

void FakeLeaderboardController::InitDataOnStartApp() {
  leaderDataSave = Data().LoadData<FakeLeaderboardDataSave>(FAKE_LB_DATA_SAVE);
  Data().SetAutoSaveObject(FAKE_LB_DATA_SAVE, leaderDataSave);
  FakeLeaderboardDataSave& save = *leaderDataSave;
  if (!save.userDataLeaderboard) save.userDataLeaderboard.emplace(true);
  // At every start, so that a new device language moves the player.
  save.userDataLeaderboard->nationalID = GetCurrentCountryID();
  if (!save.top3Weekly || save.top3Weekly->size() != 3) {
    save.InitListFakeUserWeekly(dataConfig);
    save.AddFakeTop3World(dataConfig);
  }
  if (!save.otherPlayersWeekly) save.AddFakeOtherPlayer(save.otherPlayersWeekly, true, dataConfig);
  if (!save.otherPlayersWorld) save.AddFakeOtherPlayer(save.otherPlayersWorld, false, dataConfig);
  // Comes last because AddFakeOtherPlayer creates entries with a score alone. It runs at every
  // start, so the names outside the podiums are drawn again each time while the scores stay.
  save.AddOtherPlayer(dataConfig);
}

void FakeLeaderboardController::InitDataOnNewDay() {
  if (!leaderDataSave) return;
  // The exchange stores the new time before any test, so a skipped step is not made up later. An
  // unset time, with a year of 1 or less, is only recorded; day 40 followed by day 43 gives one
  // step.
  const DateTime now = DateTime::Now(), last = std::exchange(leaderDataSave->lastTime, now);
  // However many days have passed, and none across New Year.
  if (last.Year() <= 1 || now.Year() != last.Year() || now.DayOfYear() <= last.DayOfYear()) return;
  Log::Info("UpdateDataOnNewDay");
  leaderDataSave->UpdateDataOnNewDay();
}

void FakeLeaderboardController::OnUnlockLeaderBoard() {
  InitDataOnStartApp();
  InitDataOnNewDay();
  ResetDataWeekly();
}

void FakeLeaderboardController::ResetDataWeekly() {
  if (!leaderDataSave) return;
  // Moves WeekEnd forward, which makes IsEndWeek false and keeps the same week from being settled
  // twice.
  leaderDataSave->lastTimeResetWeekly = DateTime::Now();
  if (leaderDataSave->userDataLeaderboard) leaderDataSave->userDataLeaderboard->trophyWeekly = 0;
  leaderDataSave->InitListFakeUserWeekly(dataConfig);
  if (auto* panel = Scenes::FindFirst<PopupFakeLeaderboard>()) panel->LoadData();
}

void FakeLeaderboardController::AddRankLevel(int numberRankUp) {
  if (!leaderDataSave || !leaderDataSave->userDataLeaderboard) return;
  leaderDataSave->userDataLeaderboard->trophy += numberRankUp;
  leaderDataSave->userDataLeaderboard->trophyWeekly += numberRankUp;
}

int FakeLeaderboardController::AddTrophy(bool isBonusLevel, bool isBlindMode, bool isInDailyMode) {
  const int level = PlayerData().level;
  Log::Info("{} is bonus {} blind Mode {}_daily mode:{}", level, isBonusLevel ? "True" : "False",
            isBlindMode ? "True" : "False", isInDailyMode ? "True" : "False");
  if (level < 3 || isInDailyMode || !leaderDataSave) return 0;
  if (!leaderDataSave->userDataLeaderboard) leaderDataSave->userDataLeaderboard.emplace(true);
  // The level is tested first, so level 7 in blind mode gives 2, while level 5 gives 3 in blind
  // mode, 2 as a bonus level and 1 otherwise.
  const int award = level == 3 || level == 4 || level == 6 || level == 7 ? 2 : isBlindMode ? 3 : isBonusLevel ? 2 : 1;
  leaderDataSave->userDataLeaderboard->trophy += award;
  return award;
}

DateTime FakeLeaderboardController::WeekEnd() const {
  const DateTime reset = leaderDataSave ? leaderDataSave->lastTimeResetWeekly : DateTime();
  // Sunday counts as 0. A restart on a Wednesday, day 3, adds 4 days and one on a Sunday adds 7;
  // Date drops the time of day, and 24 hours less a second gives 23:59:59 of that Sunday.
  return (reset + std::chrono::days(7 - reset.DayOfWeek())).Date() + std::chrono::hours(24) - std::chrono::seconds(1);
}

bool FakeLeaderboardController::IsEndWeek() const { return leaderDataSave && DateTime::Now() > WeekEnd(); }

bool FakeLeaderboardController::IsWeekOver() const {
  return IsUnlock() && leaderDataSave && leaderDataSave->wasInitFirstTime && IsEndWeek();
}

void FakeLeaderboardController::OnEndWeekly() {
  // The claim reads the old lists and trophyWeekly, which the reset replaces and zeroes, so it has
  // to run first.
  ClaimWeeklyReward();
  ResetDataWeekly();
}

void FakeLeaderboardController::ClaimWeeklyReward() {
  if (!leaderDataSave) return;
  const int position = leaderDataSave->IndexOfPlayerWeekly();
  if (position < 1 || position > 3) return;
  const int gold = dataConfig.GetRewardByRank(position);
  // The gold is paid before any popup; m_UnannouncedPrize is not part of the save and holds only
  // the news of it.
  Wallet().AddResource(ResourceType::Gold, gold, "", ItemFrom::Original);
  // A week that ended during a level or away from home is announced by the home queue.
  if (Scenes::Active().name == SceneName::Main)
    ShowCongratPopup(position, gold);
  else
    m_UnannouncedPrize = {position, gold};
  Log::Info("claim weekly reward: {}", gold);
}

void FakeLeaderboardController::ShowCongratPopup(int rank, int gold) {
  if (!m_FakeLeaderBoardCongratReward) {
    m_FakeLeaderBoardCongratReward = &UI().GetPopup<FakeLeaderBoardCongratReward>();
    // Connected once, when the popup is first fetched, so that repeated shows do not pile up calls
    // to HandOn.
    m_FakeLeaderBoardCongratReward->onHideDone.Connect(*this, [this] { HandOn(); });
  }
  m_FakeLeaderBoardCongratReward->SetData(rank, gold);
  m_FakeLeaderBoardCongratReward->Show();
}

bool FakeLeaderboardController::IsNeedShow() { return IsUnlock() && (IsEndWeek() || m_UnannouncedPrize); }

void FakeLeaderboardController::OnShow() {
  m_IsShownByQueue = true;
  if (const auto prize = std::exchange(m_UnannouncedPrize, {})) ShowCongratPopup(prize->first, prize->second);
  if (IsEndWeek()) OnEndWeekly();
  // Without a visible popup no onHideDone will come, so the queue is released here.
  if (!m_FakeLeaderBoardCongratReward || !m_FakeLeaderBoardCongratReward->IsShow()) HandOn();
}

void FakeLeaderboardController::HandOn() {
  // The same popup opened from the board belongs to the player, not to the queue.
  if (std::exchange(m_IsShownByQueue, false)) OnHide();
}

LeaderboardRankData FakeLeaderboardController::UserRank(const FakeLeaderboardUserData* entry) const {
  if (!entry && leaderDataSave && leaderDataSave->userDataLeaderboard) entry = &*leaderDataSave->userDataLeaderboard;
  return TrophyToRank(entry ? entry->trophy : 0);
}

int FakeLeaderboardController::UserPosition(TypeRank board) const {
  return leaderDataSave ? leaderDataSave->IndexOfPlayer(board) : -1;
}

void FakeLeaderboardController::UpdateUsername(const std::string& name) {
  if (!leaderDataSave) return;
  if (!leaderDataSave->userDataLeaderboard) leaderDataSave->userDataLeaderboard.emplace(true);
  // A blank name leaves the old one, though the record is created either way. Trim serves the test
  // only; the name is stored as given.
  if (!Trim(name).empty()) leaderDataSave->userDataLeaderboard->name = name;
}

void FakeLeaderboardController::UpdateMyUserCellView(FakeLeaderboardCellView& cell, TypeRank board) const {
  const auto* me =
      leaderDataSave && leaderDataSave->userDataLeaderboard ? &*leaderDataSave->userDataLeaderboard : nullptr;
  cell.LoadData(me, board, false, true);
}

void FakeLeaderboardController::ShowLeaderBoardPanelEndGame(PopupFakeLeaderboardEndgame& panel, bool isBonusLevel,
                                                            bool isBlindMode, bool isDailyMode) {
  const FakeLeaderboardRankType rankBefore = UserRank().rankName;
  const int positionBefore = UserPosition(TypeRank::Weekly);
  const int award = AddTrophy(isBonusLevel, isBlindMode, isDailyMode);
  const FakeLeaderboardRankType rank = UserRank().rankName;
  const int position = UserPosition(TypeRank::Weekly);
  // An award of 0, as for daily mode or a level below 3, hides the panel and ends the method.
  panel.GetNode().SetActive(award > 0);
  if (award == 0) return;
  if (rank != rankBefore && rank != FakeLeaderboardRankType::Unrank) return panel.ShowRankup(true, true);
  if (position == positionBefore || rank == FakeLeaderboardRankType::Unrank || !IsRankupLevel(PlayerData().level))
    return panel.ShowWinTrophy(award);
  panel.ShowRankup(false, true);
}

}  // namespace Vorn::FakeLeaderboard
