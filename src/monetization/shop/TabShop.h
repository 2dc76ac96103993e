#pragma once
#include "core/ui/BasePopup.h"
#include "monetization/segments/OfferViews.h"

namespace Vorn {

/// The shop: a page of the home screen, and the content of the quick shop.
class TabShop : public GameBehaviour {
 public:
  /// The list ends that far above the bottom.
  void Build(float bottomMargin);
  void UpdateUI();

  void Awake() override;
  void OnEnable() override { UpdateUI(); }

 private:
  /// Lays the list out again once the cards shown have settled.
  Routine RefreshLayout();

  Node* m_Layout = nullptr;  ///< the list of cards
  std::vector<PackUI*> m_PacksHaveNoAds, m_PacksDontHaveNoAds;
  UserSegmentShopUI* m_Offer = nullptr;
};

/// The shop over a level or a popup, for when gold runs short.
class PopupQuickShop : public BasePopup {
 public:
  bool isSkipHidenGold = false;
  /// Cleared on hiding, like `isSkipHidenGold`.
  bool isPausingGame = false;

  void Build();
  void Show() override;
  void Hide() override;
  PopupQuickShop& SkipHidenGold();

 private:
  TabShop* m_TabShop = nullptr;
};

}  // namespace Vorn
