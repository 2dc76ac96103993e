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
  Observers::AddObserver(EventList::MasterPass::MASTER_PASS_PURCHASED, *this, [this] { OnPurchaseSuccess(); });
  Observers::AddObserver(EventList::MasterPass::END_MASTER_PASS, *this, [this] {
    if (IsShow()) Hide();
  });
}

void PopupMasterPassPurchase::Show() {
  SetActive(mainPanel, true);
  BasePopup::Show();
  SetPrice();
}

void PopupMasterPassPurchase::SetPrice() {
  for (const auto& [button, id] :
       {std::pair{m_BtnPurchase, NormalBundleId()}, {m_BtnPurchaseUltimate, UltimateBundleId()}})
    if (const auto price = Services().IAP().GetLocalizePrice(id)) kit::CaptionOf(*button).text = price->Caption();
}

void PopupMasterPassPurchase::OnClickPurchase(const std::string& id) { InAppPurchaseController::Purchase(id); }

void PopupMasterPassPurchase::OnPurchaseSuccess() {
  if (IsHide()) return;
  SetActive(mainPanel, false);
  Hide();
}

}  // namespace Vorn
