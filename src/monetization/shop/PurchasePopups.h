#pragma once
#include "core/ui/BasePopup.h"
#include "engine/tween/Tween.h"
#include "monetization/shop/ShopConfig.h"

namespace Vorn {

struct IapProduct;

/// A popup that hides by itself a little after it is shown.
class TimedPopup : public BasePopup {
 public:
  Button* btnContinue = nullptr;

  void Awake() override;
  void Show() override;

 protected:
  void BuildNotice(const kit::PopupLook& look, std::string emoji, std::string message);
  void AddContinueButton();

  float m_SecondsShown = 2;

 private:
  Tween m_Timer;
};

/// Confirms a delivered pack.
class PopupPurchaseSuccess : public TimedPopup {
 public:
  /// Given the kinds of goods that were delivered.
  using CloseAction = std::function<void(const std::vector<ResourceType>&)>;

  void Build();
  PopupPurchaseSuccess& SetGoods(const PackConfig& pack);
  PopupPurchaseSuccess& SetResourceCallBack(std::vector<ResourceType> resourceCallBack) {
    m_ResourceCallBack = std::move(resourceCallBack);
    return *this;
  }
  /// Runs once, however the popup is closed.
  PopupPurchaseSuccess& AddActionClose(CloseAction onClose);
  /// Runs the close action, if it has not run yet.
  void ClosePopup();
  void Hide() override;
  /// The catalogue's product of that id; null when there is none.
  static const IapProduct* GetProductById(const std::string& productId);

 private:
  Node* m_Goods = nullptr;
  CloseAction m_OnClose;
  std::vector<ResourceType> m_ResourceCallBack;
};

class PopupPurchaseFail : public TimedPopup {
 public:
  void Build();
};

class PopupRestorePurchaseSuccess : public TimedPopup {
 public:
  void Build() { BuildNotice({"Restored!", kit::Green, 700}, "🛍️", "Your purchases have been restored."); }
};

class PopupRestorePurchaseFail : public TimedPopup {
 public:
  void Build() { BuildNotice({"Restore", kit::Orange, 700}, "🔍", "We found no purchases to restore."); }
};

/// Offers the no-ads pack, and closes when no-ads is bought anywhere.
class PopupNoAds : public BasePopup {
 public:
  void Build();
  void Awake() override;
};

}  // namespace Vorn
