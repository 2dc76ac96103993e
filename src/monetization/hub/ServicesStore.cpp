// The services hub's store: its slot and its set-up.
#include "core/base/Pool.h"
#include "monetization/store/IapStoreModule.h"
#include "monetization/store/ReceiptVerifyAdjust.h"
#include "services/hub/ServicesController.h"

namespace Vorn {

// The stand-ins that the services hub starts with give way to the store and its revenue report here.
void ServicesController::InitStore() {
  m_ReceiptVerify = std::make_shared<ReceiptVerifyAdjust>(*m_AdjustAnalytic, m_Json, *this, Record());
  const auto store =
      std::make_shared<IapStoreModule>(Pool::Get<StoreSettings>().IapConfig, m_DataSecure, *m_ReceiptVerify);
  const auto step = [this](const char* eventName) {
    return [this, eventName](const std::string& productId) { PushEvent(eventName, 1, {{"package", productId}}); };
  };
  store->SetCallbackAnalytic(
      {step("iap_debug_open"), step("iap_debug_success_1"), step("iap_debug_success_2"), step("iap_debug_fail")});
  store->SetPurchaseVerifyCallback([this](const std::string& productId, bool isValid) {
    PushEvent(isValid ? "in_app_purchase_success_ww" : "in_app_purchase_fail_ww", 1, {{"productID", productId}});
  });
  m_IAP = store;
}

void ServicesController::ConnectStore() {
  m_IAP->ConnectInit([this] { RaiseInitEvent(EventList::Service::INIT_IAP_DONE); });
}

}  // namespace Vorn
