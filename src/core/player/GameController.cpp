/*
 * Runs the lives on the clock and carries a level from its start to its result. On start and on a
 * return to the app, the time since the last save is turned into refilled lives and spent
 * unlimited seconds; after that the one-second event goes on with the same work. NEW_GAME reports
 * the start, takes a life and hands the level to the board. LEVEL_WIN or LEVEL_LOSE closes it, and
 * a win returns the life and moves the level on, with m_IsLifeTaken linking the charge to its
 * refund.
 */
#include "core/player/GameController.h"

#include <climits>

#include "board/GamePlayGroup.h"
#include "board/ui/ScreenInGame.h"
#include "core/base/Locator.h"
#include "core/config/HybridConfig.h"
#include "core/events/EventController.h"
#include "core/player/Game.h"
#include "core/player/LifeRefill.h"
#include "core/player/PlayerSecret.h"
#include "core/ui/UIGroup.h"
#include "home/effects/ConfettiGroup.h"
#include "home/level_end/PopupLevelLose.h"
#include "home/level_end/PopupWinAnimation.h"
#include "home/loading/ScreenLoading.h"
#include "services/analytics/TrackingEvents.h"
#include "services/hub/ServicesConfig.h"
#include "services/hub/ServicesController.h"

namespace Vorn {
namespace {
// Caps only the top, so callers pass numbers that are not negative. The cap can be negated without
// overflow.
int Saturated(std::int64_t value) { return static_cast<int>(std::min<std::int64_t>(value, INT_MAX)); }

/// 1 to 9, 10, 20 ... 90, 100, 200 ...
bool IsRoundNumber(int level) { return std::to_string(level).find_first_not_of('0', 1) == std::string::npos; }

void PushIfListed(const std::string& prefix, std::int64_t number, const std::vector<int>& listed) {
  if (std::ranges::count(listed, number) > 0) GameAccess::Services().PushEvent(prefix + std::to_string(number));
}
}  // namespace

void GameController::BehaviourStart() {
  UpdateTimeLeftApplicationResume();
  // Without a table the lists stay empty, and only round level numbers get a milestone event.
  if (const auto* table = Services().config->EventTable()) {
    m_ListLevelAdjust = table->GetListPlayLevel();
    m_ListLevelFirstTimeAdjust = table->GetListPlayLevelFirstTime();
    ListEventInterAdjust = table->GetListInter();
  }
  EventController::RaiseEvent(EventList::GamePlay::GO_HOME);
  StartRoutine(Locator::Service::ScreenLoading()->ShowLoadingWaitFrame(12, 0, {}, 0.5f));
}

void GameController::BehaviourPauseApp(bool isPause) {
  if (!isPause) UpdateTimeLeftApplicationResume();
}

void GameController::OnEventRaise(std::string_view gameEvent, const EventParam& param) {
  if (gameEvent == EventList::GamePlay::NEW_GAME)
    OnNewGame(param);
  else if (gameEvent == EventList::Service::COUNT_ONE_SEC)
    UpdateTimeLifePerSec();
  else if (gameEvent == EventList::GamePlay::LEVEL_WIN)
    OnWin();
  else if (gameEvent == EventList::GamePlay::LEVEL_LOSE)
    OnLose();
  else if (gameEvent == EventList::GamePlay::LEVEL_SKIP)
    GamePlay().SetFinishPlay();
  else if (gameEvent == EventList::Service::PUSH_SHOW_INTER)
    PushIfListed("inter_", std::any_cast<std::int64_t>(param.p0), ListEventInterAdjust);
}

Routine GameController::Loading(int frameWait, Action callback) {
  for (; frameWait >= 0; --frameWait) co_await EndOfFrame();
  if (callback) callback();
}

void GameController::UpdateTimeLeftApplicationResume() {
  m_IsUpdateTimeResume = true;
  const std::int64_t lastSave = PlayerData().startTickPlayTime;
  // No earlier save, or a clock that was set back, counts as no absence at all.
  const std::int64_t away =
      lastSave == 0 ? 0 : std::max<std::int64_t>(WholeSeconds(DateTime::Now() - DateTime(lastSave)), 0);
  Wallet().AddByTime(ResourceType::UnlimitedLive, -Saturated(away));

  // With 100 seconds left, a period of 1800 and 2000 seconds away, the first life comes after 100,
  // a second after 1900, and 1700 seconds remain for the next.
  const auto refill = LifeRefill::After(away, Wallet().timeRefillLeft, HybridConfig().lifeConfig.timeRefill);
  if (refill.lives > 0) Wallet().AddByTime(ResourceType::Live, Saturated(refill.lives));
  Wallet().timeRefillLeft = refill.timeRefillLeft;
  HybridData::RaiseUpdate(ResourceType::Live);
  m_IsUpdateTimeResume = false;
}

void GameController::UpdateTimeLifePerSec() {
  if (m_IsUpdateTimeResume) return;
  if (PlayerData().IsUnLimitedLives()) {
    Wallet().AddByTime(ResourceType::UnlimitedLive, -1);
    HybridData::RaiseUpdate(ResourceType::UnlimitedLive);
  }
  // The countdown stands still while the lives are full; TakeLife restarts it.
  if (!PlayerData().IsNotFullLives()) return;
  // LifeRefill can leave 0 here when a period ended exactly on return, so the next tick gives -1
  // and still pays the life.
  if (--Wallet().timeRefillLeft <= 0) {
    Wallet().timeRefillLeft = HybridConfig().lifeConfig.timeRefill;
    Wallet().AddByTime(ResourceType::Live, 1);
  }
  HybridData::RaiseUpdate(ResourceType::Live);
}

void GameController::OnNewGame(const EventParam& param) {
  PlayerSecret& player = PlayerData();
  PushPlayLevelEvent();
  Game().SetTimeStartLevel();
  // This tracks first tries: starting level 5 sets the flag to 5, and a loss raises it to 6, which
  // the maximum keeps on a replay. After a win the level is 6, so OnWin counts 5 + 1 but not 6 +
  // 1.
  player.flagCheckTryWins = std::max(player.flagCheckTryWins, player.level);
  // A replay before the first drop goes on with the life that was already paid.
  if (const bool* costsLife = std::any_cast<bool>(&param.p0); !costsLife || *costsLife) TakeLife();
  GamePlay().SetNewLevel(player.level);
}

void GameController::TakeLife() {
  PlayerSecret& player = PlayerData();
  m_IsLifeTaken = !player.IsUnLimitedLives() && !player.IsOutOfLives();
  if (!m_IsLifeTaken) return;
  // Must come before the charge, since afterwards the lives no longer look full and a stale
  // countdown would go on.
  if (!player.IsNotFullLives()) Wallet().timeRefillLeft = HybridConfig().lifeConfig.timeRefill;
  Wallet().AddResource(ResourceType::Live, -1);
}

void GameController::GiveBackLife() {
  // The flag is cleared as it is read, so a life goes back at most once per charge.
  if (std::exchange(m_IsLifeTaken, false)) Wallet().AddResource(ResourceType::Live, 1);
}

void GameController::PushPlayLevelEvent() {
  PlayerSecret& player = PlayerData();
  ++player.countPlayLevel;
  player.levelTracking = player.level;
  // Only the first start of a level enters here: the count just raised goes back to 1, and
  // LevelSessionCount starts again from 1.
  if (player.levelFirstTime != player.level) {
    player.levelFirstTime = player.level;
    player.countPlayLevel = 1;
    player.sessionStartLevel = player.session;
    Services().PushEvent(TrackingEvent::PlayLevelFirstTime());
    PushIfListed("play_level_first_time_", player.level, m_ListLevelFirstTimeAdjust);
    Services().SetUserProperty("Level", std::to_string(player.level));
  }
  Services().PushEvent(TrackingEvent::PlayLevel());
  if (IsRoundNumber(player.level) || std::ranges::count(m_ListLevelAdjust, player.level) > 0)
    Services().PushEvent("play_level_" + std::to_string(player.level));
  EventController::RaiseEvent(EventList::SAVE_DATA);
}

void GameController::OnWin() {
  OnGameOver(true);
  PlayerSecret& player = PlayerData();
  // The level has already moved on in OnGameOver, hence the + 1.
  if (player.flagCheckTryWins + 1 == player.level) ++player.firstTryWins;
  if (auto* confetti = Pool::Find<ConfettiGroup>()) confetti->ShowConfetti();
}

void GameController::OnLose() {
  PlayerData().flagCheckTryWins = PlayerData().level + 1;
  OnGameOver(false);
}

void GameController::OnGameOver(bool isWin) {
  Game().SetTimeEndLevel();
  if (isWin) {
    UI().ShowPopup<PopupWinAnimation>();
    GiveBackLife();
    PlayerData().AddLevel();
  } else {
    UI().ShowPopup<PopupLevelLose>();
  }
  const ScreenInGame* screen = Locator::Game::ScreenInGame();
  const bool isBomb = screen && screen->GetTimeUpType() == TimeUpType::Bomb;
  Services().PushEvent(TrackingEvent::LevelDetail(isWin ? "win" : isBomb ? "bomb" : "time"));
  EventController::RaiseEvent(EventList::SAVE_DATA);
}

}  // namespace Vorn
