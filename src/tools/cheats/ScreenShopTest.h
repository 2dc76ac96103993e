#pragma once
#include "core/ui/ScreenUI.h"

namespace Vorn {

/// Scaffolding for the editor: one button that buys a product which gives nothing.
class ScreenShopTest : public ScreenUI {
 public:
  static constexpr const char* TEST_PRODUCT_ID = "com.vorn.test.product";
  Button* btnTestPurchase = nullptr;

  void Build();
  void Start() override;
  static void SetCallbackIAP();
};

}  // namespace Vorn
