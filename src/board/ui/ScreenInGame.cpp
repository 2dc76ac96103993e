/*
 * Runs a level's countdown and decides when it is paused, continued or over. StartNewLevel loads
 * the clock but leaves it still, and the first dropped block starts it. Update then spends either
 * freeze time or play time each frame; at zero, or when a bomb explodes, OnTimeUp pauses and opens
 * PopupTimeUp. The answer comes back as LEVEL_CONTINUE or LEVEL_LOSE to the observers added in
 * Awake. Once m_IsOver is set, SetPlaying can't restart the clock until StartNewLevel clears the
 * flag.
 */
#include "board/ui/ScreenInGame.h"

#include "board/BoardNotices.h"
#include "board/InGamePlayGroup.h"
#include "board/ui/ButtonHelper.h"
#include "board/ui/PanelTimer.h"
#include "board/ui/PopupTimeUp.h"
#include "core/base/Locator.h"
#include "core/config/GameConst.h"
#include "core/player/GameController.h"
#include "core/player/PlayerSecret.h"
#include "core/ui/UIGroup.h"
#include "engine/anim/Rig.h"
#include "home/loading/ScreenLoading.h"
#include "home/popups/PopupConfirm.h"
#include "home/popups/PopupMoreLive.h"
#include "home/popups/PopupSetting.h"
#include "monetization/segments/UserSegmentController.h"
#include "services/analytics/TrackingEvents.h"
#include "services/hub/ServicesController.h"

namespace Vorn {
namespace {
// The first time-up of a level asks 900, the second 1900, the third and later ones 2900, as
// OnTimeUp caps the index at the last entry.
constexpr std::array ContinueGolds{900, 1900, 2900};

void GoHome() {
  EventController::RaiseEvent(EventList::GamePlay::GO_HOME);
  Locator::Service::ScreenLoading()->ShowLoading(0.3f, {}, 0);
}

void PlayAgain() {
  const auto newGame = [] { EventController::RaiseEvent(EventList::GamePlay::NEW_GAME); };
  if (GameAccess::Wallet().IsCanPlayWithLife()) return newGame();
  // With no life to play on, the new game is handed to PopupMoreLive as its refill callback,
  // before that popup is shown.
  GameAccess::UI().GetPopup<PopupMoreLive>().onRefillLiveDone = newGame;
  GameAccess::UI().ShowPopup<PopupMoreLive>();
}

template <class Popup>
void CloseIfShowing() {
  // Hide rather than OnHideClick, because PopupTimeUp's OnHideClick raises LEVEL_LOSE, which would
  // turn a cleared board into a loss.
  if (Popup* popup = Pool::Find<Popup>(); popup && popup->IsShow()) popup->Hide();
}
}  // namespace

void ScreenInGame::Awake() {
  SetEvent(btnBack, [this] { OnClickBack(); });
  SetEvent(btnReplay, [this] { OnClickReplay(); });
  SetEvent(btnSettings, [this] { OnClickSettings(); });
  SetEvent(btnCloseHammer, [this] {
    ShowHammerPanel(false);
    InGame()->CancelUseHammer();
  });
  UpdateLevelText(PlayerData().level);

  EventController::AddObserver(EventList::InGame::OnDropBlock, *this, [this] { OnPlayerDropBlock(); });
  EventController::AddObserver(EventList::InGame::UserHelperHammer, *this, [this] { OnClickHammerButton(); });
  EventController::AddObserver(EventList::InGame::OnBoomExplode, *this, [this] { OnBombExplode(); });
  EventController::AddObserver(EventList::GamePlay::LEVEL_CONTINUE, *this, [this] { OnContinue(); });
  EventController::AddObserver(EventList::GamePlay::LEVEL_WIN, *this, [this] { OnLevelWin(); });
  EventController::AddObserver(EventList::GamePlay::LEVEL_LOSE, *this, [this] { EndLevel(); });
}

void ScreenInGame::StartNewLevel(int level) {
  m_IsOver = false;
  SetPlaying(false);
  m_TimeUpType = TimeUpType::None;
  m_LoseCount = 0;
  const int time = GetTimeLoop(Config().GetLevelData(level), level);
  // The segment's amount is taken off: 10 on a 120-second level leaves 110.
  SetTimer(time - UserSegmentController::Instance()->TimeGameIncreaseBySegment(time));
  UpdateLevelText(level);
  SetGameStarted(false);
  CheckHardLevel(level);
  ShowHammerPanel(false);
  for (ButtonHelper* helper : m_PanelHelpers->GetAllInChildren<ButtonHelper>()) helper->SetUI();
}

int ScreenInGame::GetTimeLoop(const LevelSO& levelData, int level) {
  return LevelSeconds(levelData.time, level, static_cast<int>(Config().LevelConfig().listLevelData.size()));
}

// The panel's own visibility is the aiming state, so no second flag has to be kept in step.
void ScreenInGame::OnClickHammerButton() { ShowHammerPanel(!m_PanelHammer->IsActiveSelf()); }

void ScreenInGame::Update() {
  FollowBanner(!UI().hasPopupShowed);
  const bool isCounting = !UI().hasPopupShowed && m_IsPlaying && m_IsGameStarted;
  // Listeners hear a freeze as Pause, though m_IsPlaying stays true and the freeze itself runs
  // down below.
  SetTimeState(isCounting && !IsFreeze() ? TimeInGameState::Running : TimeInGameState::Pause);
  if (!isCounting) return;

  if (IsFreeze()) {
    m_FreezeTimer -= Time::Delta();
    if (m_FreezeTimer <= 0) SetFreeze(false);
    return;
  }
  // The clamp makes the last value exactly 0, so the equality test below holds: 0.01 s left less a
  // 0.016 s frame gives 0, not -0.006.
  m_PlayTimer = std::max(m_PlayTimer - Time::Delta(), 0.f);
  panelTimer->SetProgress(m_PlayTimer, m_TotalTime);
  if (m_PlayTimer == 0) OnTimeUp(TimeUpType::Time);
}

void ScreenInGame::FollowBanner(bool isWanted) {
  // Calls out only when the wish changes. OnEnable clears the flag, so the first update without a
  // popup asks for the banner again.
  if (std::exchange(m_IsShowBanner, isWanted) != isWanted) UI().SafeActiveAds(isWanted);
}

void ScreenInGame::SetTimer(float time) {
  m_PlayTimer = m_TotalTime = time;
  panelTimer->SetProgress(time, time);
}

void ScreenInGame::SetFreeze(bool isFreeze) {
  // The timer doubles as the flag: IsFreeze is true while it is above 0.
  m_FreezeTimer = isFreeze ? GameConst::FreezeSeconds : 0;
  panelTimer->SetFreeze(isFreeze);
  m_PanelFreeze->SetActive(isFreeze);
}

bool ScreenInGame::PauseGame() {
  const bool wasPlaying = m_IsPlaying;
  SetPlaying(false);
  return wasPlaying;
}

void ScreenInGame::SetPlaying(bool isPlaying) {
  m_IsPlaying = isPlaying && !m_IsOver;
  // At once, so that no bomb counts the rest of this frame.
  if (!m_IsPlaying) SetTimeState(TimeInGameState::Pause);
}

void ScreenInGame::SetTimeState(TimeInGameState state) {
  // Observers are told of changes only, so Update can call this every frame.
  if (std::exchange(m_TimeState, state) != state) NotifyWith(EventList::InGame::ChangeTimerState, state);
}

void ScreenInGame::SetGameStarted(bool isStarted) {
  if (std::exchange(m_IsGameStarted, isStarted) != isStarted) EventController::RaiseEvent(EventList::PLAY_GAME);
}

void ScreenInGame::OnPlayerDropBlock() {
  if (m_IsGameStarted) return;
  SetGameStarted(true);
  SetPlaying(true);
}

void ScreenInGame::OnTimeUp(TimeUpType type) {
  // A bomb and the clock running out together open one popup and raise m_LoseCount once, since the
  // second call finds the level already paused.
  if (!PauseGame()) return;
  UI().GetPopup<PopupTimeUp>().Show(ContinueGolds[std::min<std::size_t>(m_LoseCount, ContinueGolds.size() - 1)], type);
  m_TimeUpType = type;
  ++m_LoseCount;
}

void ScreenInGame::OnContinue() {
  SetPlaying(true);
  // Adds to what is left: a bomb at 40 s keeps those 40 plus the bonus, a time-out gets just the
  // bonus. The sum becomes the new total too, so the dial starts full.
  SetTimer(m_PlayTimer + GameConst::BonusContinueSeconds);
}

void ScreenInGame::EndLevel() {
  m_IsOver = true;
  SetPlaying(false);
}

void ScreenInGame::OnBoardCleared() {
  // Comes first, so that nothing set off by closing the popups can set the level playing again.
  EndLevel();
  // A pour that was already running may clear the board behind a popup that offers to give it up.
  CloseIfShowing<PopupTimeUp>();
  CloseIfShowing<PopupConfirm>();
}

void ScreenInGame::OnClickBack() {
  if (m_IsOver) return;
  if (m_IsGameStarted) return ConfirmLeaving("Quit", GoHome);
  GoHome();
  // No block was dropped, so leaving asks no question and the life goes back.
  Controllers::Require<GameController>().GiveBackLife();
}

void ScreenInGame::OnClickSettings() {
  if (!m_IsOver) UI().ShowPopup<PopupSetting>();
}

void ScreenInGame::OnClickReplay() {
  if (m_IsOver) return;
  if (m_IsGameStarted) return ConfirmLeaving("Replay", PlayAgain);
  // Before the first drop, a restart skips both the question and PlayAgain's check for a life.
  EventController::RaiseEvent(EventList::GamePlay::NEW_GAME, {.sender = Ref(this), .p0 = false});
}

void ScreenInGame::ConfirmLeaving(std::string action, Action leave) {
  // The level can end while the question or an ad is up, so m_IsOver is read on leaving, not on
  // asking.
  const Action leaveUnlessOver = Guard([this, leave = std::move(leave)] {
    if (!m_IsOver) leave();
  });
  const Action onConfirm = Guard([leaveUnlessOver] {
    PlayerData().flagCheckTryWins = PlayerData().level + 1;
    Services().ShowFullAdsWithCondition(ShowFullAdsCondition(), leaveUnlessOver, {}, "exit");
  });
  UI().GetPopup<PopupConfirm>().Show(std::move(action), onConfirm);
}

void ScreenInGame::ShowHammerPanel(bool isShown) {
  m_PanelHammer->SetActive(isShown);
  m_PanelHelpers->SetActive(!isShown);
}

void ScreenInGame::OnUseHammerComplete() {
  // Sent before the hammer is deducted: with 3 in hand it reports 3, and 2 remain.
  Services().PushEvent(TrackingEvent::UseItem("hammer", Wallet().GetResourceCount(ResourceType::Hammer)));
  Wallet().AddResource(ResourceType::Hammer, -1);
}

void ScreenInGame::UpdateLevelText(int level) { m_TextLevel->text = fmt::format("Lv.{}", level); }

void ScreenInGame::CheckHardLevel(int level) {
  const bool isHard = Config().IsHardLevel(level);
  m_ObjIconHard->SetActive(isHard);
  // Also clears a banner still showing from a hard level when the next level is not hard.
  SetActive(m_SkeletonHardLevel, isHard);
  if (isHard) m_SkeletonHardLevel->Play("animation", false, [this] { SetActive(m_SkeletonHardLevel, false); });
}

void ScreenInGame::ShowTutorial(std::string text) {
  m_TextTutorial->text = std::move(text);
  m_PanelTutorial->SetActive(true);
}

}  // namespace Vorn
