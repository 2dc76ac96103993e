/*
 * Takes the piggy bank through its cycle: unlocked by level, filled by wins up to a cap, paid out
 * by a purchase and locked again. The saved record holds that state, while buttons and popups hear
 * of changes through events and read the values back from here. Build has to load the config
 * before BehaviourAwake, which registers the purchase under its bundleId.
 */
#include "liveops/piggy_bank/PiggyBankController.h"

#include "core/events/EventController.h"
#include "core/player/DataController.h"
#include "core/player/PlayerSecret.h"
#include "core/ui/UIGroup.h"
#include "engine/json/Content.h"
#include "monetization/shop/PackDelivery.h"
#include "monetization/store/IInAppPurchaseService.h"
#include "services/hub/ServicesController.h"

namespace Vorn {

void PiggyBankController::Build() { m_Config = LoadContent<PiggyBankConfig>("piggy_bank.json"); }

void PiggyBankController::BehaviourAwake() {
  m_Data = Data().LoadData<PiggyBankData>(DataKey);
  Data().SetAutoSaveObject(DataKey, m_Data);
  OnEvent(*this, EventList::GamePlay::GO_HOME, [this] { OnEnterHome(); });
  OnEvent(*this, EventList::GamePlay::NEW_GAME, [this] { m_IsHome = false; });
  OnEvent(*this, EventList::GamePlay::LEVEL_WIN, [this] { OnWin(); });
  Services().IAP().SetProductGrant(m_Config.bundleId, Guard([this](bool isRestore) {
                                     if (isRestore) return;  // only a payment opens the bank
                                     PackDelivery::CountPurchase(m_Config.bundleId);
                                     OnPurchaseSuccess();
                                   }));
}

void PiggyBankController::OnEnterHome() {
  LoadHomeButton();
  m_IsHome = true;
}

void PiggyBankController::OnWin() {
  if (!IsUnlock()) return;
  // Read before the share goes in, or the won popup would have no difference to show.
  m_GoldBeforeWin = GoldAccumulate();
  SetGoldAccumulate(GoldAccumulate() + GoldAccumulateWinLevel());
  EventController::RaiseEvent(EventList::SAVE_DATA);
}

void PiggyBankController::LoadHomeButton() { EventController::RaiseEvent(EventList::RESET_UI_BUTTON_PIGGY_BANK); }

// Once the bank is full, the next reminder moves up to the first step at or above the player's
// level: from 0 in steps of 5, level 23 gives 25 and level 20 gives 20. levelMaxAccumulate keeps
// the first level at which this happened, with 0 meaning not yet.
void PiggyBankController::SetGoldAccumulate(std::int64_t gold) {
  m_Data->GoldAccumulate = std::min(gold, GoldRequired2());
  if (!IsFull()) return;
  const int level = PlayerData().level;
  while (m_Data->levelShowPack < level) m_Data->levelShowPack += m_Config.offsetLevelShow;
  if (m_Data->levelMaxAccumulate == 0) m_Data->levelMaxAccumulate = level;
}

// Checks the unlock first, then the threshold that applies. Each yes changes the record, so asking
// twice gives different answers.
bool PiggyBankController::IsNeedShow() {
  const int level = PlayerData().level;
  if (!IsUnlock() && level > m_Config.levelUnlock &&
      level >= m_Data->nearestLevelBuyIAP + m_Config.offsetLevelUnlockAfterBuy) {
    m_Data->IsUnlock = true;
    return true;
  }
  // CanBuy comes first so that the flag is not used up before the threshold is reached.
  if (!IsFull()) return CanBuy() && !std::exchange(m_Data->ShowRequire1, true);
  if (!std::exchange(m_Data->ShowRequire2, true)) return true;
  // A level that goes past the reminder does not lose it for good, since the next win on a full
  // bank moves levelShowPack up again.
  if (level != m_Data->levelShowPack) return false;
  m_Data->levelShowPack += m_Config.offsetLevelShow;
  return true;
}

void PiggyBankController::ShowPiggyBank() {
  if (!m_PopupPiggyBank) {
    m_PopupPiggyBank = &UI().GetPopup<PiggyBankPopup>();
    m_PopupPiggyBank->onHideDone.Connect(*this, [this] { OnHide(); });
  }
  UI().ShowScreen(*m_PopupPiggyBank);
  // A payment that outlives this run must find the gold that was on show.
  EventController::RaiseEvent(EventList::SAVE_DATA);
}

void PiggyBankController::OnHide() {
  if (m_IsHome) IEventShowHome::OnHide();
}

void PiggyBankController::OnPurchaseSuccess() {
  // Pays before the record is replaced, because that sets the gold to 0. The new record is written
  // into the same object, which is the one registered for autosave.
  Wallet().AddResource(ResourceType::Gold, static_cast<int>(GoldAccumulate()), "Piggy Bank", ItemFrom::IAP);
  *m_Data = {.nearestLevelBuyIAP = PlayerData().level, .purchaseTimes = PurchaseTimes() + 1};
  LoadHomeButton();
  if (m_PopupPiggyBank) UI().HideScreen(*m_PopupPiggyBank, true);
}

}  // namespace Vorn
