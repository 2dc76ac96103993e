#include "core/player/GameController.h"

#include <climits>

#include "board/GamePlayGroup.h"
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

namespace Vorn {
namespace {
int Saturated(std::int64_t value) { return static_cast<int>(std::min<std::int64_t>(value, INT_MAX)); }
}  // namespace

void GameController::BehaviourStart() {
  UpdateTimeLeftApplicationResume();
  EventController::RaiseEvent(EventList::GamePlay::GO_HOME);
  StartRoutine(Locator::Service::ScreenLoading()->ShowLoadingWaitFrame(12, 0, {}, 0.5f));
}

void GameController::BehaviourPauseApp(bool isPause) {
  if (!isPause) UpdateTimeLeftApplicationResume();
}

void GameController::OnEventRaise(std::string_view gameEvent, const EventParam& /*param*/) {
  if (gameEvent == EventList::GamePlay::NEW_GAME)
    OnNewGame();
  else if (gameEvent == EventList::Service::COUNT_ONE_SEC)
    UpdateTimeLifePerSec();
  else if (gameEvent == EventList::GamePlay::LEVEL_WIN)
    OnWin();
  else if (gameEvent == EventList::GamePlay::LEVEL_LOSE)
    OnLose();
  else if (gameEvent == EventList::GamePlay::LEVEL_SKIP)
    GamePlay().SetFinishPlay();
}

Routine GameController::Loading(int frameWait, Action callback) {
  for (; frameWait >= 0; --frameWait) co_await EndOfFrame();
  if (callback) callback();
}

void GameController::UpdateTimeLeftApplicationResume() {
  m_IsUpdateTimeResume = true;
  const std::int64_t lastSave = PlayerData().startTickPlayTime;
  const std::int64_t away =
      lastSave == 0 ? 0 : std::max<std::int64_t>(WholeSeconds(DateTime::Now() - DateTime(lastSave)), 0);
  Wallet().AddResource(ResourceType::UnlimitedLive, -Saturated(away));

  const auto refill = LifeRefill::After(away, Wallet().timeRefillLeft, HybridConfig().lifeConfig.timeRefill);
  if (refill.lives > 0) Wallet().AddResource(ResourceType::Live, Saturated(refill.lives));
  Wallet().timeRefillLeft = refill.timeRefillLeft;
  HybridData::RaiseUpdate(ResourceType::Live);
  m_IsUpdateTimeResume = false;
}

void GameController::UpdateTimeLifePerSec() {
  if (m_IsUpdateTimeResume) return;
  if (PlayerData().IsUnLimitedLives()) {
    Wallet().AddResource(ResourceType::UnlimitedLive, -1);
    HybridData::RaiseUpdate(ResourceType::UnlimitedLive);
  }
  if (!PlayerData().IsNotFullLives()) return;
  if (--Wallet().timeRefillLeft <= 0) {
    Wallet().timeRefillLeft = HybridConfig().lifeConfig.timeRefill;
    Wallet().AddResource(ResourceType::Live, 1);
  }
  HybridData::RaiseUpdate(ResourceType::Live);
}

void GameController::OnNewGame() {
  PlayerSecret& player = PlayerData();
  PushPlayLevelEvent();
  Game().SetTimeStartLevel();
  player.flagCheckTryWins = std::max(player.flagCheckTryWins, player.level);
  m_IsPlayWithUnlimitedLives = player.IsUnLimitedLives();
  if (!m_IsPlayWithUnlimitedLives) {
    if (!player.IsNotFullLives()) Wallet().timeRefillLeft = HybridConfig().lifeConfig.timeRefill;
    Wallet().AddResource(ResourceType::Live, -1);
  }
}

void GameController::PushPlayLevelEvent() {
  PlayerSecret& player = PlayerData();
  ++player.countPlayLevel;
  player.levelTracking = player.level;
  if (player.levelFirstTime != player.level) {
    player.levelFirstTime = player.level;
    player.countPlayLevel = 1;
    player.sessionStartLevel = player.session;
  }
  EventController::RaiseEvent(EventList::SAVE_DATA);
}

void GameController::OnWin() {
  OnGameOver(true);
  PlayerSecret& player = PlayerData();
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
    if (!m_IsPlayWithUnlimitedLives) Wallet().AddResource(ResourceType::Live, 1);
    PlayerData().AddLevel();
  } else {
    UI().ShowPopup<PopupLevelLose>();
  }
  EventController::RaiseEvent(EventList::SAVE_DATA);
}

}  // namespace Vorn
