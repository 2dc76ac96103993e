/*
 * Fills the piggy bank popup from the controller's current state and handles its level button.
 * Below the first threshold at home it offers a level, and from that threshold on it offers the
 * purchase instead. LoadInfo runs on each Show, so amounts and buttons match the bank at that
 * moment.
 */
#include "liveops/piggy_bank/PiggyBankPopup.h"

#include "core/events/EventController.h"
#include "core/player/PlayerSecret.h"
#include "engine/tween/Motion.h"
#include "home/popups/PopupMoreLive.h"
#include "liveops/piggy_bank/PiggyBankController.h"

namespace Vorn {
namespace {
/// How far the amount leans inwards at either end of the gauge.
constexpr float BubbleSlack = 150;
}  // namespace

void PiggyBankPopup::Awake() {
  BasePopup::Awake();
  SetEvent(m_BtnAction, [this] { PiggyBankAction(); });
}

void PiggyBankPopup::Show() {
  BasePopup::Show();
  float delay = 0;
  // The effects pop in one after another, at 0, 0.2 and 0.4 seconds for the three that are built.
  // Killing old tweens first keeps a quick reopening from mixing two runs.
  for (Node* effect : m_OpenEffects) {
    Tweens::Kill(*effect);
    effect->scale = Vec3(0);
    Tweens::Scale(*effect, 1, 0.25f).SetDelay(delay);
    delay += 0.2f;
  }
  LoadInfo();
}

void PiggyBankPopup::Hide() {
  BasePopup::Hide();
  // The unlock itself raises no event, so this is what brings up the home button after the
  // announcement is closed.
  PiggyBankController::LoadHomeButton();
}

void PiggyBankPopup::LoadInfo() {
  const PiggyBankController& bank = *PiggyBankController::Instance();
  m_TxtGoldRequire1->text = std::to_string(bank.GoldRequired1());
  m_TxtGoldRequire2->text = std::to_string(bank.GoldRequired2());
  m_TxtGoldAccumulate->text = std::to_string(bank.GoldAccumulate());
  const float share = bank.ShareOfCap(bank.GoldAccumulate());
  m_SliderAccumulate->SetValue(share);
  // Shifts the bubble against the handle: 75 to the right at a share of 0, nothing at 0.5, and 75
  // to the left at 1.
  m_Bubble->position.Edit()->x = (0.5f - share) * BubbleSlack;
  m_TxtButtonAction->text = fmt::format("Level {}", PlayerData().level);
  m_TxtContent->text = bank.IsFull() ? "Piggy Bank is full\nOpen it now"
                       : bank.CanBuy()
                           ? "You can open Piggy Bank now! Or you can keep collecting coins to get more discount"
                           : "Complete levels to add more golds to Piggy Bank";
  SetActive(m_LightEffect, bank.IsFull());
  SetActive(m_PurchaseButton, bank.CanBuy());
  SetActive(m_TxtCollect, bank.CanBuy());
  SetActive(m_Reached, bank.CanBuy());
  // Over the won popup it would start a level underneath it.
  const bool offersLevel = !bank.CanBuy() && bank.IsHome();
  SetActive(m_BtnAction, offersLevel);
  // The panel loses 190 in height when neither button shows, as over the won popup with too little
  // gold.
  mainPanel->sizeDelta.Edit()->y = bank.CanBuy() || offersLevel ? 1300 : 1110;
}

void PiggyBankPopup::PiggyBankAction() {
  Hide();
  if (Wallet().IsCanPlayWithLife())
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
  else
    PopupMoreLive::ShowAtHome();
}

}  // namespace Vorn
