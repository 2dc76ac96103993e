/*
 * Keeps a ladder of win streaks going: game events raise or reset the count, the result popups get
 * a strip that shows it, and opened chests are paid out. What must last is in `dataSave`, which
 * Start loads, so the methods that read it have to run later. A chest is first recorded as owed
 * and paid in a separate step, so that a payment cut short can be made up at the next start.
 */
#include "liveops/balloon_streak/BalloonStreakController.h"

#include "core/events/EventController.h"
#include "core/player/DataController.h"
#include "core/player/PlayerSecret.h"
#include "core/time/PeriodController.h"
#include "core/ui/UIGroup.h"
#include "engine/json/Content.h"
#include "home/level_end/PopupLevelLose.h"
#include "home/level_end/PopupLevelWin.h"
#include "liveops/balloon_streak/BalloonStreakEndGame.h"
#include "liveops/balloon_streak/ladder/PopupStreakLadder.h"
#include "liveops/rewards/RewardGoods.h"

namespace Vorn {
namespace {
constexpr std::chrono::hours CycleLength(72);
constexpr float StripDelay = 0.5f;
}  // namespace

void BalloonStreakDataSave::Fields(Archive& a) {
  a("isPlayedQuit", isPlayedQuit);
  a("tickTimeEndStreakLadder", tickTimeEndStreakLadder);
  a("countWinStreak", countWinStreak);
  a("lstRewardStreakCollected", lstRewardStreakCollected);
  a("lstRewardUnpaid", lstRewardUnpaid);
}

void BalloonStreakController::Build() { streakLadderConfig = LoadContent<StreakLadderConfig>("streak_ladder.json"); }

void BalloonStreakController::BehaviourAwake() {
  // Gives the period controller a test for the end of the cycle and the action that begins the
  // next. While the ladder is locked the test fails, so nothing is reset.
  Controllers::Require<PeriodController>().Add(
      *this, {[this] { return IsUnlock() && IsFinishBalloonStreak(); }, [this] { ResetStreakLadder(); }});
}

void BalloonStreakController::Start() {
  dataSave = Data().LoadData<BalloonStreakDataSave>(DATA_BALLOON_STREAK);
  Data().SetAutoSaveObject(DATA_BALLOON_STREAK, dataSave);
  // Takes the last level of the list as the top of the ladder, so the config must list at least
  // one.
  const bool isLadderDone = isCollectedRewardStreak(streakLadderConfig.lstLevelHaveReward.back());
  // A flag still set at this point means that a level was begun and then neither won, lost nor
  // left for home. That costs the streak and starts a new cycle, just as a finished ladder or an
  // expired one does.
  if (IsUnlock() && (IsFinishBalloonStreak() || dataSave->isPlayedQuit || isLadderDone)) ResetStreakLadder();
  // Comes after the reset, which leaves the unpaid rewards alone, so chests of the previous cycle
  // are still paid.
  PayOpenedChests(REWARD_POSITION);
}

void BalloonStreakController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
  using namespace EventList::GamePlay;
  // Handled before the lock is checked, because the button is refreshed even while the ladder is
  // locked.
  if (gameEvent == GO_HOME) {
    if (IsUnlock()) dataSave->isPlayedQuit = false;
    EventController::RaiseEvent(RESET_UI_BUTTON_BALLOON);
  }
  if (!IsUnlock()) return;
  if (gameEvent == EventList::PLAY_GAME) {
    // Set for as long as a level is being played; winning, losing or going home clears it.
    dataSave->isPlayedQuit = true;
  } else if (gameEvent == LEVEL_WIN) {
    // Counted at the win itself, while the strip waits for the event after the animation.
    ++dataSave->countWinStreak;
    dataSave->isPlayedQuit = false;
  } else if (gameEvent == LEVEL_WIN_AFTER_ANIMATION) {
    PlaceStrip(UI().GetPopup<PopupLevelWin>(), false);
  } else if (gameEvent == LEVEL_LOSE) {
    ResetCount();
    dataSave->isPlayedQuit = false;
    PlaceStrip(UI().GetPopup<PopupLevelLose>(), true);
  }
}

void BalloonStreakController::PlaceStrip(LevelResultPopup& popup, bool isScreenLose) {
  // A single strip serves both popups: made at first need, then moved to whichever one is showing.
  if (!m_PopupStreakEndGame) {
    m_PopupStreakEndGame = &popup.bottom->Instantiate<BalloonStreakEndGame>();
    popup.AddBottomUIEvent(*m_PopupStreakEndGame);
  }
  m_PopupStreakEndGame->GetNode().SetParent(*popup.bottom, Keep::LocalPlacement);
  m_PopupStreakEndGame->ActiveBalloonStreak(StripDelay, isScreenLose);
}

bool BalloonStreakController::IsUnlock() const { return PlayerData().level >= streakLadderConfig.levelUnlock; }

void BalloonStreakController::ResetStreakLadder() {
  ResetCount();
  dataSave->lstRewardStreakCollected.clear();
  // The cycle runs for 72 hours from this moment, not from a fixed date.
  dataSave->tickTimeEndStreakLadder = (DateTime::Now() + CycleLength).Ticks();
  // Raised last, so that listeners find the new count and end time.
  EventController::RaiseEvent(RESET_UI_BUTTON_BALLOON);
}

bool BalloonStreakController::IsHaveRewardNotCollect() const {
  // Looks at the chest of the current count alone; the lookup gives null where there is none.
  return streakLadderConfig.GetRewardsByLevelStreak(Count()) && !isCollectedRewardStreak(Count());
}

bool BalloonStreakController::isCollectedRewardStreak(int levelStreak) const {
  return std::ranges::count(dataSave->lstRewardStreakCollected, levelStreak) > 0;
}

void BalloonStreakController::AddLevelStreakCollected(int levelStreak) {
  // Makes a repeated call harmless, or the same chest would be owed twice.
  if (isCollectedRewardStreak(levelStreak)) return;
  dataSave->lstRewardStreakCollected.push_back(levelStreak);
  if (const RewardByStreak* chest = streakLadderConfig.GetRewardsByLevelStreak(levelStreak))
    std::ranges::copy(chest->Rewards.listReward, std::back_inserter(dataSave->lstRewardUnpaid));
  // Stores the collected mark and the debt together. With the mark alone, a run that ended here
  // would lose the reward.
  Data().SaveData();
}

void BalloonStreakController::PayOpenedChests(const std::string& position) {
  if (dataSave->lstRewardUnpaid.empty()) return;
  Data().SaveAfter([&] {
    // The list is emptied before the first grant, so a call made while granting finds nothing left
    // to pay. Goods that are skipped below are dropped from it as well.
    for (const Reward& reward : std::exchange(dataSave->lstRewardUnpaid, {})) {
      // The ladder pays into the wallet only; an earlier build's record may owe something else.
      if (!RewardGoods::IsWalletGood(reward.typeReward)) {
        Log::Warning("A ladder chest owed {}, which the ladder does not pay", EnumName(reward.typeReward));
        continue;
      }
      RewardGoods::Grant(reward, position);
      // Gold is also added to `goldAdded`; other goods are not.
      if (reward.typeReward == BonusDataReward::Gold) PlayerData().goldAdded += reward.rewardAmount;
    }
  });
}

void BalloonStreakController::ShowStreakLadder() {
  // Fetched and connected just once, or every showing would add another call of OnHide.
  if (!popupStreakLadder) {
    popupStreakLadder = &UI().GetPopup<PopupStreakLadder>();
    // Once hidden, so that the end of the queue sees no popup and flies the win's coins in.
    popupStreakLadder->onHideDone.Connect(*this, [this] { OnHide(); });
  }
  popupStreakLadder->Show();
}

void BalloonStreakController::HideStreakLadder() {
  // Does nothing if the ladder has not been shown yet.
  if (popupStreakLadder) popupStreakLadder->Hide();
}

}  // namespace Vorn
