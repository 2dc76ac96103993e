#pragma once
#include "core/ui/BasePopup.h"
#include "home/effects/EffectCoinClaim.h"

namespace Vorn {

/// The layer in which coins fly, over every popup. It takes no input and no focus.
class GroupFxCoin : public BasePopup {
 public:
  Vorn::EffectCoinClaim* fxCoin = nullptr;

  void Build();
  void LocateScreen() override;
  bool IS_PAUSE_GAME() const override { return false; }

  /// For gold that is in the wallet already. Without a counter and its icon, the coins go to the gold bar.
  void RunFXAddCoin(int coinAdd, Vec2 posSpawn, Action callback, Label* txtCoinCount = nullptr,
                    Node* positionEnd = nullptr);
  /// To the counter of the latest RunFXAddCoin, or to the gold bar when that is gone.
  void EffectCoinClaim(Vec2 posSpawn, int moneyAdd, int endMoney, Action callback);
  /// To any point; see `fxCoin->PointOf`.
  void EffectCoinClaim(Vec2 posSpawn, Vec2 posEnd, int moneyAdd, int endMoney, Action callback);

 private:
  Ref<Label> m_TxtMoney;
  Ref<Node> m_TransCoinIcon;
};

}  // namespace Vorn
