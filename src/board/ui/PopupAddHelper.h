/*
 * Offers one helper at a time, whose data is held from Show(ResourceType) until the next such
 * call.
 */
#pragma once
#include "core/config/GameplayConfig.h"
#include "core/ui/BasePopup.h"

namespace Vorn {

class UIIapScroller;
class ScreenInGame;

/// Sells a helper for gold. The countdown stands still meanwhile.
class PopupAddHelper : public BasePopup {
 public:
  Button* btnBuy = nullptr;

  static int AddedHelperQuantity();
  void Build();
  void Start() override;
  using BasePopup::Show;
  void Show(ResourceType helperType);
  void Hide() override;

 private:
  // Three helpers at 100 gold each cost 300.
  int Price() const { return m_HelperData.price * AddedHelperQuantity(); }
  void OnClickBuy();

  UIIapScroller* m_IapScroller = nullptr;
  Label *m_TextTitle = nullptr, *m_TextDescription = nullptr, *m_TextGold = nullptr, *m_TextAddedQuantity = nullptr;
  Image* m_ImgHelperIcon = nullptr;
  HelperData m_HelperData;
  // Set only when this popup itself stopped the countdown.
  Ref<ScreenInGame> m_PausedGame;
};

}  // namespace Vorn
