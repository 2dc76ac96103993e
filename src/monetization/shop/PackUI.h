#pragma once
#include "core/ui/ScreenBehaviour.h"
#include "engine/ui/Label.h"
#include "monetization/shop/PurchasePopups.h"
#include "monetization/shop/ShopConfig.h"

namespace Vorn {

/// Sells one product: shows its price, starts the purchase, and celebrates it. The goods come from the product's grant.
class PackUI : public ScreenBehaviour {
 public:
  static constexpr float CardHeight = 380;
  /// The packs that remove ads are sold above this level.
  static constexpr int LevelShowNoAds = 7;

  /// A small tile, for a pack of gold alone.
  void Build(const PackConfig& config);
  const PackConfig& Pack() const { return m_Config; }
  bool IsHaveNoAds() const { return m_Config.isHaveNoAds; }
  bool IsStarterPack() const { return m_Config.isStarterPack; }
  static bool IsNoAdsOnSale();

  void SetLocalizePrice();
  void BuyIap();
  /// For a card whose look follows the player's state; the ones here have none to follow.
  virtual void UpdateUI() {}

  void Awake() override;
  void OnEnable() override { SetLocalizePrice(); }
  void Start() override;

 protected:
  virtual void OnPurchaseSucceed(bool isRestore);
  void BuildCard(const PackConfig& config, float width);
  /// Names the node after the pack.
  void BuildBuyButton(const PackConfig& config, const Placement& placement);
  /// Opens the success popup with the pack's goods.
  void Celebrate(PopupPurchaseSuccess::CloseAction onClose);
  /// Flies that much gold to the shop's counter, or else to the gold bar. The action may outlive this view.
  Action GoldFlyIn(int gold) const;

  Label* m_PackName = nullptr;

 private:
  void ListenForDelivery();

  PackConfig m_Config;
  Button* m_BtnBuy = nullptr;
  Label* m_TxtPrice = nullptr;
};

/// A wide card that shows everything in the pack.
class BundlePackUI : public PackUI {
 public:
  void Build(const PackConfig& config, float width) { BuildCard(config, width); }
};

class BundleNoAdsUI : public BundlePackUI {
 public:
  void Start() override {
    BundlePackUI::Start();
    UpdateUI();
  }
};

class BundleStarterPackUI : public BundlePackUI {
 protected:
  /// A restored one is given again, so it is celebrated again.
  void OnPurchaseSucceed(bool) override { PackUI::OnPurchaseSucceed(false); }
};

/// Just a buy button; the piggy bank's grant pays the bank out.
class PiggyBankPackUI : public PackUI {
 public:
  void Build(const std::string& productId, const Placement& placement);

 protected:
  void OnPurchaseSucceed(bool isRestore) override;
};

/// The kind of card that suits the pack.
PackUI& AddPackCard(Node& parent, const PackConfig& config, float width);

}  // namespace Vorn
