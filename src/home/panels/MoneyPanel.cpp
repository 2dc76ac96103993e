/*
 * Shows the player's gold on a small bar, either as a popup through Show or for a moment through
 * Peek. Coin flights asked for here are passed on to GroupFxCoin, with this bar's counter and icon
 * as the default target. The text is refreshed by UpdateGold, which Show calls and Peek doesn't.
 */
#include "home/panels/MoneyPanel.h"

#include "core/base/Locator.h"
#include "core/player/HybridData.h"
#include "core/text/CurrencyFormat.h"
#include "engine/tween/Tweens.h"
#include "home/effects/GroupFxCoin.h"
#include "kit/Gauges.h"
#include "kit/Icons.h"

namespace Vorn {
namespace {
constexpr Vec2 DefaultPosition{219.3f, -153.2f}, ShopPosition{206.8f, -157};
constexpr float PeekSeconds = 2;
}  // namespace

void MoneyPanel::Build() {
  GetNode().Place(Stretch());
  GetNode().SetActive(false);
  m_TxtMoney = &kit::AddCounter(*this, "mainPanel", At(DefaultPosition, {300, 84}, Anchor::Top), kit::Coin());
  mainPanel = m_TxtMoney->GetNode().Parent();
  mainPanel->pivot = Anchor::Bottom;
  m_TransCoinIcon = mainPanel->Find("Icon");
}

void MoneyPanel::Show() {
  // The shop flag is used up by the read, so isInShop has to be called before each Show that wants
  // the shop's position.
  mainPanel->SetAnchoredPosition(std::exchange(m_IsShop, false) ? ShopPosition : DefaultPosition);
  UpdateGold();
  BasePopup::Show();
}

void MoneyPanel::SetPositionDefault() { mainPanel->SetAnchoredPosition(DefaultPosition); }

void MoneyPanel::UpdateGold() {
  m_TxtMoney->text = CurrencyFormat::FormatMoney(Wallet().GetResourceCount(ResourceType::Gold));
}

MoneyPanel& MoneyPanel::isInShop() {
  m_IsShop = true;
  return *this;
}

void MoneyPanel::Peek() {
  // A bar that is properly shown needs no peek, and must not be put on a timer.
  if (IsShow()) return;
  GetNode().SetActive(true);
  // Peek bypasses Show, so it sets the full scale itself.
  mainPanel->scale = Vec3(1);
  // A second peek drops the first one's timer and gets its full two seconds.
  m_Peek.Kill();
  // IsShow is asked when the time is up, so a bar that was shown during the peek stays.
  m_Peek = Tweens::DelayedCall(*this, PeekSeconds, [this] { GetNode().SetActive(IsShow()); });
}

void MoneyPanel::EffectCoinClaim(Vec2 posSpawn, int moneyAdd, Label* txtMoney, Node* posEnd, Action callback) {
  // The counter and the icon fall back separately, so a caller that replaces one should pass the
  // other too if they belong together.
  Locator::Service::GroupFxCoin()->RunFXAddCoin(moneyAdd, posSpawn, std::move(callback),
                                                txtMoney ? txtMoney : m_TxtMoney, posEnd ? posEnd : m_TransCoinIcon);
}

Vorn::EffectCoinClaim& MoneyPanel::fxCoin() const { return *Locator::Service::GroupFxCoin()->fxCoin; }

void MoneyPanel::TestFXCoin() {
  fxCoin().SpawnEffect(Vorn::EffectCoinClaim::DefaultSpawn, m_TxtMoney, fxCoin().PointOf(*m_TransCoinIcon), 10,
                       Wallet().GetResourceCount(ResourceType::Gold), {});
}

}  // namespace Vorn
