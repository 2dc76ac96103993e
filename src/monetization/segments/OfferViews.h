#pragma once
#include "core/ui/BasePopup.h"
#include "monetization/shop/PackGoods.h"
#include "monetization/shop/PackUI.h"

namespace Vorn {

/// The amount of one kind of goods on an offer's card.
class PanelRewardUserSegment : public GameBehaviour {
 public:
  PanelRewardUserSegment(ResourceType type, Label& quantity) : resourceType(type), m_TxtQuantity(quantity) {}

  const ResourceType resourceType;
  /// Shows the pack's first goods of this kind; hides itself when the pack has none.
  void Init(const PackConfig& pack);
  /// Unlimited lives in minutes.
  void SetQuantity(int quantity) { m_TxtQuantity.text = PackGoods::QuantityText(resourceType, quantity); }

 private:
  Label& m_TxtQuantity;
};

/// The card of one offer. No gold flies in after it is bought.
class PanelOfferUserSegment : public PackUI {
 public:
  void Build(const PackConfig& config, float width, std::string_view offerName, std::string_view displayName);
  std::string_view SegmentOfferName() const { return m_OfferName; }

 protected:
  void OnPurchaseSucceed(bool isRestore) override;

 private:
  std::string_view m_OfferName;
  std::vector<PanelRewardUserSegment*> m_ListRewardUI;
};

/// The place of the current offer's card.
class UserSegmentShopUI : public GameBehaviour {
 public:
  void Build(float width);
  /// Shows the current offer; hides itself, and answers false, when there is none.
  bool Init();

 private:
  std::vector<PanelOfferUserSegment*> m_Panels;
};

class PopupBaseUserSegment : public BasePopup {
 public:
  void Build();
  void Awake() override;
  void Show() override;

 private:
  UserSegmentShopUI* m_Offer = nullptr;
  Image* m_Icon = nullptr;
};

Sprite OfferIcon(std::string_view offerName);

}  // namespace Vorn
