/*
 * Handles the sale of the two passes: it puts the store's prices on the buttons, sends a click on
 * to the store, and closes once a new purchase is delivered. Start registers one delivery callback
 * for each bundle, and both end in OnPurchaseSuccess. Prices are set on every showing and again
 * when the store finishes starting, as either can come first.
 */
#include "liveops/season_pass/views/PopupMasterPassPurchase.h"

#include "core/events/EventController.h"
#include "monetization/store/IInAppPurchaseService.h"
#include "monetization/store/InAppPurchaseController.h"
#include "services/hub/ServicesController.h"

namespace Vorn {

void PopupMasterPassPurchase::Start() {
  SetEvent(m_BtnPurchase, [this] { OnClickPurchase(NormalBundleId()); });
  SetEvent(m_BtnPurchaseUltimate, [this] { OnClickPurchase(UltimateBundleId()); });
  OnEvent(*this, EventList::Service::INIT_IAP_DONE, [this] { SetPrice(); });
  Services().IAP().SetReceiveProductCallback(NormalBundleId(),
                                             Guard([this](bool isRestore) { OnPurchaseSuccessNormal(isRestore); }));
  Services().IAP().SetReceiveProductCallback(UltimateBundleId(),
                                             Guard([this](bool isRestore) { OnPurchaseUltimateSuccess(isRestore); }));
  Observers::AddObserver(EventList::MasterPass::END_MASTER_PASS, *this, [this] {
    if (IsShow()) Hide();
  });
}

void PopupMasterPassPurchase::Show() {
  // OnPurchaseSuccess switches the main panel off before it hides the popup, so without this line
  // the next showing would have no content.
  SetActive(mainPanel, true);
  BasePopup::Show();
  SetPrice();
}

// A button keeps its present caption while the store has no price for its bundle.
void PopupMasterPassPurchase::SetPrice() {
  for (const auto& [button, id] :
       {std::pair{m_BtnPurchase, NormalBundleId()}, {m_BtnPurchaseUltimate, UltimateBundleId()}})
    if (const auto price = Services().IAP().GetLocalizePrice(id)) kit::CaptionOf(*button).text = price->Caption();
}

void PopupMasterPassPurchase::OnClickPurchase(const std::string& id) {
  // Once the record counts as purchased, both buttons do nothing, whichever pass was bought.
  if (!Record().HasPurchased()) InAppPurchaseController::Purchase(id);
}

void PopupMasterPassPurchase::OnPurchaseSuccessNormal(bool isRestore) {
  if (!isRestore) OnPurchaseSuccess(false);
}

void PopupMasterPassPurchase::OnPurchaseUltimateSuccess(bool isRestore) {
  if (!isRestore) OnPurchaseSuccess(true);
}

void PopupMasterPassPurchase::OnPurchaseSuccess(bool /*isUltimate*/) {
  // The grant has raised "MasterPass.MASTER_PASS_PURCHASED" once the pass was bought, so that the views it wakes read
  // the bought pass.
  if (IsHide()) return;
  SetActive(mainPanel, false);
  Hide();
}

}  // namespace Vorn
