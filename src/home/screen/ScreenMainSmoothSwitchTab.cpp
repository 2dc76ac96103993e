/*
 * Drives the home screen once it is built: it ties the page scroller to the tab bar, starts games
 * and plays the coin effect after a win. A tab click arrives as ON_CHOOSE_TAB and scrolls the
 * pages; a swipe reports back through onScrolled and onSnapped. Awake makes these connections, and
 * Start then gathers the popup queue's candidates and settles the scroller on the current tab.
 */
#include "home/screen/ScreenMainSmoothSwitchTab.h"

#include "core/base/Locator.h"
#include "core/events/EventController.h"
#include "core/player/Game.h"
#include "core/player/GameController.h"
#include "core/player/PlayerSecret.h"
#include "core/ui/UIGroup.h"
#include "engine/tween/Tweens.h"
#include "home/effects/EffectCoinClaim.h"
#include "home/loading/ScreenLoading.h"
#include "home/panels/MoneyPanel.h"
#include "home/popups/PopupMoreLive.h"
#include "home/popups/PopupSetting.h"

namespace Vorn {
namespace {
constexpr float QueueDelay = 0.1f, PageTurnSeconds = 0.2f;
constexpr int SettleFrames = 16, HomeCoins = 10;
}  // namespace

// Uses the type's value as the index, so the pages must be stored in enum order. An unknown type
// makes `at` throw.
Node& ScreenMainSmoothSwitchTab::Page(TabType type) const { return *m_HomeCellViews.at(static_cast<int>(type)); }

void ScreenMainSmoothSwitchTab::Awake() {
  m_Scroller->SetDelegate(*this);
  OnEvent(*this, EventList::GamePlay::ON_CHOOSE_TAB, [this] { JumpToCurrentTab(PageTurnSeconds); });
  OnEvent(*this, EventList::GamePlay::GO_HOME, [this] {
    // Unscaled, so the queue still starts while game time is stopped.
    Tweens::DelayedCall(*this, QueueDelay, [this] { m_EventShowHome.ShowEventGoHome(); }).SetUnscaled();
    m_LevelText->text = fmt::format("Level {0}", PlayerData().level);
  });
  SetEvent(m_BtnSetting, [] { UI().ShowPopup<PopupSetting>(); });
  SetEvent(m_BtnPlay, [this] { OnPlay(); });
  m_Scroller->onScrolled.Connect(*this, [this] { m_BottomBar->ChangeTabUIPos(m_Scroller->NormalizedPosition()); });
  // SnapTab raises no event, so the scroller isn't told to jump to the page it has just reached.
  m_Scroller->onSnapped.Connect(*this, [this](int page) { m_BottomBar->SnapTab(static_cast<TabType>(page)); });
}

void ScreenMainSmoothSwitchTab::Start() {
  auto candidates = Scenes::FindAll<Component>();
  // Adds the components registered by AddEventShow to those found in the scene. The exchange
  // leaves the member list empty, so anything registered later is not part of this queue.
  std::ranges::copy(std::exchange(m_MonoEventShow, {}), std::back_inserter(candidates));
  m_EventShowHome.InitEventShow(candidates, [this] { ShowAddHomeCoin(); });
  StartRoutine(RebuildScreen());
}

Routine ScreenMainSmoothSwitchTab::RebuildScreen() {
  // Every page has woken by now; from here on the scroller switches them on and off.
  for (HomeScreenCellView* page : m_HomeCellViews) SetActive(page, page->tabType == TabType::Home);
  // Half-way along three pages is the middle one, home, which matches the page just switched on.
  // The later jump takes 0 seconds, so no scrolling is seen.
  m_Scroller->ReloadData(0.5f);
  co_await GameController::Loading(SettleFrames - 1, [this] { JumpToCurrentTab(0); });
}

void ScreenMainSmoothSwitchTab::JumpToCurrentTab(float seconds) {
  m_Scroller->JumpToDataIndex(static_cast<int>(Game().hybrid.currentTab), {.seconds = seconds});
}

void ScreenMainSmoothSwitchTab::OnPlay() {
  if (!Wallet().IsCanPlayWithLife()) return PopupMoreLive::ShowAtHome();
  // NEW_GAME is handed over as a callback, so the loading screen decides when it is raised.
  // Without a life to play with, the player gets the popup instead.
  Locator::Service::ScreenLoading()->ShowLoading(
      0.5f, [] { EventController::RaiseEvent(EventList::GamePlay::NEW_GAME); }, 0);
}

void ScreenMainSmoothSwitchTab::ShowAddHomeCoin() {
  // If a popup is showing, goldAdded is left as it is, so a later call can still play the effect.
  if (PlayerData().goldAdded > 0 && !UI().hasPopupShowed) PlayAddGoldEndGame();
}

void ScreenMainSmoothSwitchTab::PlayAddGoldEndGame() {
  PlayAddGoldEffect(HomeCoins);
  // Cleared so that the same win isn't played twice. The value only decides whether the effect
  // runs; the effect itself gets the fixed HomeCoins.
  PlayerData().goldAdded = 0;
}

// Checks once a frame and waits for the loading screen to go, since the coins would otherwise fly
// behind it.
Routine ScreenMainSmoothSwitchTab::FlyGoldOnceSeen(int gold) {
  while (Locator::Service::ScreenLoading()->IsShow()) co_await EndOfFrame();
  Locator::Service::MoneyPanel()->EffectCoinClaim(EffectCoinClaim::DefaultSpawn, gold, m_TxtGold, m_TransHomeCoin);
}

}  // namespace Vorn
