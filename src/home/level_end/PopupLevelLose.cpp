/*
 * Builds the popup for a failed level and handles its two ways out, retry and close. Each way must
 * win `m_Choice` before it acts, so a second tap, or a tap on the other button, does nothing. A
 * retry without lives goes through the refill popup first.
 */
#include "home/level_end/PopupLevelLose.h"

#include "core/events/EventController.h"
#include "core/player/PlayerSecret.h"
#include "core/ui/UIGroup.h"
#include "home/popups/PopupArt.h"
#include "home/popups/PopupMoreLive.h"
#include "kit/Text.h"
#include "services/analytics/TrackingEvents.h"
#include "services/hub/ServicesController.h"

namespace Vorn {

void PopupLevelLose::Build() {
  Node& panel = BuildResultFrame(kit::Red, true);
  AddSpotlight(panel, {0, 200}, 260, Emoji("💔"));
  kit::AddText(panel, "Failed", At({0, -20}, {760, 120}), "Level Failed", kit::Outlined(96, kit::Red));
  AddMessage(panel, -130, "Shake it off and pour again!");
  btnRetry = &kit::AddButton(panel, "btnRetry", At({0, -316}, {560, 190}), kit::Green, "Retry");
}

void PopupLevelLose::Start() {
  SetEvent(btnRetry, [this] { OnRetry(); });
}

void PopupLevelLose::Show() { ShowResult(PlayerData().level); }

void PopupLevelLose::OnRetry() {
  // Lives are checked before the choice is taken, so a player who turns the refill down can still
  // retry or close.
  if (!Wallet().IsCanPlayWithLife()) return OfferLives();
  if (!m_Choice.Take()) return;
  Services().PushEvent(TrackingEvent::ClickBtnRetry());
  EventController::RaiseEvent(EventList::GamePlay::END_LEVEL_ADS);
  SetBanner(true);
  Hide();
}

void PopupLevelLose::OfferLives() {
  UI().ShowPopup<PopupMoreLive>().onRefillLiveDone = Guard([this] {
    // The choice is taken only once the refill is done, and a choice made earlier cancels the new
    // game.
    if (!m_Choice.Take()) return;
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
    Hide();
  });
}

void PopupLevelLose::OnHideClick() {
  if (!m_Choice.Take()) return;
  Hide();
  AfterInterstitial("lose", [] { GoHome(); });
}

}  // namespace Vorn
