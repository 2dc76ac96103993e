/*
 * Picks the counter and the landing point for a coin flight, then hands the flight to the `fxCoin`
 * instance made in Build. RunFXAddCoin remembers its target and reads the wallet's gold as the end
 * value, so the gold has to be paid in before the call. The EffectCoinClaim overloads take the end
 * value from their caller.
 */
#include "home/effects/GroupFxCoin.h"

#include "core/base/Locator.h"
#include "core/player/HybridData.h"
#include "home/panels/MoneyPanel.h"

namespace Vorn {

void GroupFxCoin::Build() {
  GetNode().Place(Stretch());
  fxCoin = &GetNode().Instantiate<Vorn::EffectCoinClaim>();
}

void GroupFxCoin::LocateScreen() {
  BasePopup::LocateScreen();
  SetShowing(false);
}

void GroupFxCoin::RunFXAddCoin(int coinAdd, Vec2 posSpawn, Action callback, Label* txtCoinCount, Node* positionEnd) {
  m_TxtMoney = txtCoinCount;
  m_TransCoinIcon = positionEnd;
  EffectCoinClaim(posSpawn, coinAdd, Wallet().GetResourceCount(ResourceType::Gold), [callback = std::move(callback)] {
    // Gold may have been spent or won while the coins flew.
    HybridData::RaiseUpdate(ResourceType::Gold);
    if (callback) callback();
  });
}

void GroupFxCoin::EffectCoinClaim(Vec2 posSpawn, int moneyAdd, int endMoney, Action callback) {
  MoneyPanel& bar = *Locator::Service::MoneyPanel();
  // The pair is replaced as a whole when either half is missing, so coins never land at one
  // counter while another counts up.
  if (!m_TxtMoney || !m_TransCoinIcon) {
    m_TxtMoney = &bar.TxtGold();
    m_TransCoinIcon = &bar.RecIconCoin();
  }
  // The gold bar may be hidden, so it peeks out when the coins are bound for its own icon.
  if (moneyAdd > 0 && m_TransCoinIcon == &bar.RecIconCoin()) bar.Peek();
  fxCoin->SpawnEffect(posSpawn, m_TxtMoney, fxCoin->PointOf(*m_TransCoinIcon), moneyAdd, endMoney, std::move(callback));
}

void GroupFxCoin::EffectCoinClaim(Vec2 posSpawn, Vec2 posEnd, int moneyAdd, int endMoney, Action callback) {
  fxCoin->SpawnEffect(posSpawn, &Locator::Service::MoneyPanel()->TxtGold(), posEnd, moneyAdd, endMoney,
                      std::move(callback));
}

}  // namespace Vorn
