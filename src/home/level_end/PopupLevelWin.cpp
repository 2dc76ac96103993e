/*
 * Shows the reward for a won level, pays it once, and then moves on. Show either presents the
 * buttons at once or lets the rating popup go first and presents them when it closes. Next pays
 * before the interstitial, while the doubled reward is paid from the reward ad's callback; both
 * end in OnComplete. `m_Choice` is shared by the two buttons, so only one of them can pay.
 */
#include "home/level_end/PopupLevelWin.h"

#include "board/ui/PopupTimeUp.h"
#include "core/base/Pool.h"
#include "core/config/GameConfig.h"
#include "core/config/GameConst.h"
#include "core/events/EventController.h"
#include "core/player/PlayerSecret.h"
#include "core/ui/UIGroup.h"
#include "home/popups/PopupRating.h"
#include "home/screen/ScreenMainSmoothSwitchTab.h"
#include "liveops/piggy_bank/PiggyBankEndGame.h"
#include "services/analytics/TrackingEvents.h"
#include "services/hub/ServicesController.h"

namespace Vorn {
namespace {
/// Earlier wins lead straight into the next level.
constexpr int FirstWinThatGoesHome = 7;
constexpr int LevelsBetweenRatings = 20;

// The level just won is one behind the player's: at player level 8, the won level is 7.
int WonLevel() { return GameAccess::PlayerData().level - 1; }
}  // namespace

void PopupLevelWin::Start() {
  textGold->text = std::to_string(Config().goldRewardWin);
  textGoldX2->text = std::to_string(2 * Config().goldRewardWin);
  SetEvent(btnNext, [this] { OnNext(); });
  SetEvent(btnGetX2, [this] { OnGetX2(); });
}

void PopupLevelWin::Show() {
  ShowResult(WonLevel());
  if (CheckShowRating())
    StartRoutine(ShowPopupRating());
  else
    Present();
}

bool PopupLevelWin::CheckShowRating() const {
  const int levelsPast = WonLevel() - GameConst::LevelShowRating;
  // Due at LevelShowRating itself and at each 20th level after it, so `levelsPast` of 0, 20 or 40
  // passes and 19 doesn't. The first test keeps out negative values, whose remainder can also be
  // 0.
  return levelsPast >= 0 && levelsPast % LevelsBetweenRatings == 0 && !PlayerData().ratedApp;
}

Routine PopupLevelWin::ShowPopupRating() {
  // Nothing can be tapped until Present runs, so the player can't leave while the rating is about
  // to open.
  SetButtonsShown(false);
  SetActive(animPerfect, false);
  SetActive(piggyBankEndGame, false);
  co_await Seconds(0.5);
  auto& closed = UI().ShowPopup<PopupRating>().onHide;
  closed.Connect(*this, [this, &closed] {
    // The connection serves one closing only; left in place, a later closing of the rating popup
    // would present this one again.
    closed.Disconnect(*this);
    Present();
  });
}

void PopupLevelWin::SetButtonsShown(bool isShown) {
  SetActive(btnNext, isShown);
  SetActive(btnGetX2, isShown);
}

void PopupLevelWin::Present() {
  SetButtonsShown(true);
  piggyBankEndGame->OnEndShow();
  if (auto* timeUp = Pool::Find<PopupTimeUp>()) timeUp->ForceHide();
  SetActive(animPerfect, true);
  animPerfect->Play("animation");
}

void PopupLevelWin::OnNext() {
  if (!m_Choice.Take()) return;
  Services().PushEvent(TrackingEvent::ClickBtnNext());
  // Paid before the ad, which a player may well close the app on; the coins still fly in after it.
  Pay(Config().goldRewardWin, ItemFrom::Original);
  AfterInterstitial("win", [this] { OnComplete(); });
}

void PopupLevelWin::OnGetX2() {
  // This only looks at the choice; TakeForRewardAd is what takes it, and the payment waits in its
  // callback.
  if (m_Choice.IsTaken()) return;
  Services().PushEvent(TrackingEvent::ClickBtnNext());
  m_Choice.TakeForRewardAd("endgame", [this] {
    Pay(2 * Config().goldRewardWin, ItemFrom::SRA);
    OnComplete();
  });
}

void PopupLevelWin::Pay(int gold, ItemFrom from) {
  PlayerData().goldAdded = gold;
  Wallet().AddResource(ResourceType::Gold, gold, "win", from);
}

void PopupLevelWin::OnComplete() {
  Hide();
  // A win of level 6 starts the next level at once, and a win of level 7 goes home. The return
  // keeps NEW_GAME and the banner for the first case.
  if (WonLevel() >= FirstWinThatGoesHome)
    return GoHome([] {
      // Only a home screen that is already up flies the coins in now; a new one does it at the end of its queue.
      if (auto* home = UI().TryGetScreen<ScreenMainSmoothSwitchTab>()) home->ShowAddHomeCoin();
    });
  EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
  SetBanner(true);
}

}  // namespace Vorn
