/*
 * Controls how the purchase popups close: by button, by timer, or when no-ads is bought.
 */
#include "monetization/shop/PurchasePopups.h"

#include "core/base/Pool.h"
#include "core/events/EventRx.h"
#include "engine/tween/Tweens.h"
#include "monetization/store/StoreSettings.h"

namespace Vorn {

void TimedPopup::Awake() {
  BasePopup::Awake();
  SetEvent(btnContinue, [this] { Hide(); });
}

void TimedPopup::Show() {
  BasePopup::Show();
  // Showing the popup again restarts the countdown; the earlier timer would otherwise close it too
  // soon.
  m_Timer.Kill();
  m_Timer = Tweens::DelayedCall(*this, m_SecondsShown, [this] {
              if (IsShow()) Hide();
            }).SetUnscaled();
}

PopupPurchaseSuccess& PopupPurchaseSuccess::AddActionClose(CloseAction onClose) {
  m_OnClose = std::move(onClose);
  return *this;
}

void PopupPurchaseSuccess::ClosePopup() {
  // Both members are emptied before the action is called, so a second Hide, or one made from
  // inside the action, finds nothing to run.
  const auto granted = std::exchange(m_ResourceCallBack, {});
  if (const CloseAction onClose = std::exchange(m_OnClose, {})) onClose(granted);
}

void PopupPurchaseSuccess::Hide() {
  ClosePopup();
  BasePopup::Hide();
}

const IapProduct* PopupPurchaseSuccess::GetProductById(const std::string& productId) {
  return Pool::Get<StoreSettings>().IapConfig.Find(productId);
}

void PopupNoAds::Awake() {
  BasePopup::Awake();
  OnEvent(*this, EventList::Service::BUY_NO_ADS_SUCCEED, [this] {
    if (IsShow()) Hide();
  });
}

}  // namespace Vorn
