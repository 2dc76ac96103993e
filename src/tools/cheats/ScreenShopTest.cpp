#include "tools/cheats/ScreenShopTest.h"

#include "kit/Buttons.h"
#include "monetization/store/IInAppPurchaseService.h"
#include "services/hub/ServicesController.h"
#include "tools/console/CheatCodeParam.h"

namespace Vorn {

void ScreenShopTest::Build() {
  GetNode().Place(Stretch());
  btnTestPurchase =
      &kit::AddButton(*this, "btnTestPurchase", At({160, -100}, {260, 100}, Anchor::TopLeft), kit::Teal, "Test buy");
}

void ScreenShopTest::Start() {
  SetCallbackIAP();
  SetEvent(btnTestPurchase, [] {
    const auto buy = [] { Services().IAP().PurchaseProduct(TEST_PRODUCT_ID); };
    // It is no part of the catalogue that ships.
    if (Services().IAP().GetProductById(TEST_PRODUCT_ID))
      buy();
    else
      Services().IAP().AddProducts({{TEST_PRODUCT_ID}}, buy, {});
  });
}

void ScreenShopTest::SetCallbackIAP() {
  Services().IAP().SetProductGrant(TEST_PRODUCT_ID, [](bool isRestore) {
    Log::Warning("ReceivePurchaseItem {} {}", TEST_PRODUCT_ID, TrueOrFalse(isRestore));
  });
}

}  // namespace Vorn
