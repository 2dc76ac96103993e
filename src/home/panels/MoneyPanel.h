#pragma once
#include "core/ui/BasePopup.h"
#include "engine/tween/Tween.h"

namespace Vorn {

class EffectCoinClaim;

/// The UI root's gold bar, and the usual way to fly coins in. It dims and blocks nothing.
class MoneyPanel : public BasePopup {
 public:
  void Build();
  void Show() override;
  bool IS_PAUSE_GAME() const override { return false; }

  Label& TxtGold() const { return *m_TxtMoney; }
  Node& RecIconCoin() const { return *m_TransCoinIcon; }
  void SetPositionDefault();
  void UpdateGold();
  /// The next Show puts the bar in the shop's header.
  MoneyPanel& isInShop();
  /// Lets the bar be seen for as long as coins need to reach it, without its taking the focus.
  void Peek();

  /// For gold that is in the wallet already. A null counter or icon is the bar's own.
  void EffectCoinClaim(Vec2 posSpawn, int moneyAdd, Label* txtMoney, Node* posEnd, Action callback = {});
  void EffectCoinClaim(Vec2 posSpawn, int moneyAdd, Action callback = {}) {
    EffectCoinClaim(posSpawn, moneyAdd, nullptr, nullptr, std::move(callback));
  }
  /// The coin flight, which the service scene's coin group holds.
  Vorn::EffectCoinClaim& fxCoin() const;
  void TestFXCoin();

 private:
  Label* m_TxtMoney = nullptr;
  Node* m_TransCoinIcon = nullptr;
  Tween m_Peek;
  bool m_IsShop = false;
};

}  // namespace Vorn
