/*
 * Runs the two offers of the lives popup under one shared choice, which Show frees. Whichever
 * offer takes it ends in GrantLives, which adds the lives, runs the opener's callback and hides. A
 * wallet event for lives also refreshes the texts, and closes the popup once lives are full or
 * unlimited.
 */
#include "home/popups/PopupMoreLive.h"

#include "core/config/HybridConfig.h"
#include "core/events/EventController.h"
#include "core/player/PlayerSecret.h"
#include "core/text/CurrencyFormat.h"
#include "core/ui/UIGroup.h"
#include "monetization/shop/TabShop.h"

namespace Vorn {

void PopupMoreLive::ShowAtHome() {
  UI().ShowPopup<PopupMoreLive>().onRefillLiveDone = [] { EventController::RaiseEvent(EventList::GamePlay::GO_HOME); };
}

void PopupMoreLive::Start() {
  OnEvent(*this, EventList::GamePlay::UPDATE_RESOURCE_UI, [this](const EventParam& param) {
    if (std::any_cast<ResourceType>(param.p0) != ResourceType::Live) return;
    Refresh();
    if (!Wallet().IsNotFullLives() || Wallet().IsUnlitmitedLives()) Hide();
  });
  SetEvent(m_BtnRefill, [this] { OnRefill(); });
  SetEvent(m_BtnWatchAd, [this] { m_Choice.TakeForRewardAd("lives", [this] { GrantLives(1); }); });
}

void PopupMoreLive::Show() {
  m_Choice.Reset();
  BasePopup::Show();
  Refresh();
  m_TxtRefillPrice->text = std::to_string(HybridConfig().lifeConfig.refillPrice);
}

void PopupMoreLive::Hide() {
  // Both the wallet listener and GrantLives call this, so a popup that is already hidden is left
  // alone.
  if (IsShow()) BasePopup::Hide();
}

void PopupMoreLive::Refresh() {
  m_TxtLife->text = std::to_string(Wallet().GetResourceCount(ResourceType::Live));
  m_TxtTime->text = CurrencyFormat::FormatTime(Wallet().timeRefillLeft);
}

void PopupMoreLive::OnRefill() {
  if (m_Choice.IsTaken()) return;
  const int price = HybridConfig().lifeConfig.refillPrice;
  if (!Wallet().IsEnoughResource(ResourceType::Gold, price)) {
    // The choice stays free here, so the player can return with more gold and tap again.
    UI().ShowPopup<PopupQuickShop>();
  } else if (m_Choice.Take()) {
    Wallet().AddResource(ResourceType::Gold, -price, "life");
    GrantLives(PlayerData().MaxLives());
  }
}

void PopupMoreLive::GrantLives(int count) {
  Wallet().AddResource(ResourceType::Live, count);
  // Calls a copy, so the callback may replace onRefillLiveDone while it is running.
  if (onRefillLiveDone) Action{onRefillLiveDone}();
  Hide();
}

}  // namespace Vorn
