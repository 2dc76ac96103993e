/*
 * Scatters pooled coins around a point, then sends them one by one to the counter, whose text
 * steps up at each landing. One Sequence holds the whole flight, and its completion writes the
 * exact final sum, hides the pool and runs the callback.
 */
#include "home/effects/EffectCoinClaim.h"

#include "core/text/CurrencyFormat.h"
#include "engine/base/Random.h"
#include "engine/tween/Motion.h"
#include "kit/Icons.h"

namespace Vorn {

void EffectCoinClaim::Build(int poolSize) {
  GetNode().Place(Stretch());
  // The node sits 350 left of the middle, so x = 350 inside it is the middle again.
  m_EffectCoins = &GetNode().AddChild("EffectCoins", At({-DefaultSpawn.x, 0}, {}, Anchor::Top));
  for (int i = 0; i < poolSize; ++i) AddImage(*m_EffectCoins, "Coin", At({}, {110, 110}), kit::Coin());
  m_EffectCoins->SetActive(false);
}

Vec2 EffectCoinClaim::PosRandomSpawnRuby(Vec2 pos) {
  return pos + Vec2{Random::Global().Range(-400.f, 400.f), Random::Global().Range(-300.f, 300.f)};
}

void EffectCoinClaim::SpawnEffect(Vec2 posSpawn, Ref<Label> txtMainMoney, Vec2 posEnd, int moneyAdd, int endMoney,
                                  Action callback) {
  if (moneyAdd <= 0) {
    if (callback) callback();
    return;
  }
  // Has to precede the setup below, because the old flight's completion hides m_EffectCoins.
  m_Flight.Kill(true);
  const auto write = [txtMainMoney](int money) {
    if (txtMainMoney) txtMainMoney->text = CurrencyFormat::FormatMoney(money);
  };
  // At most one coin per unit, so a share is at least 1. For 50 with 20 coins the share is 2;
  // landings count 40, and the completion adds the other 10.
  const int start = endMoney - moneyAdd, count = std::min(m_EffectCoins->ChildCount(), moneyAdd),
            share = moneyAdd / count;
  for (Node* coin : m_EffectCoins->Children()) coin->SetActive(coin->SiblingIndex() < count);
  m_EffectCoins->SetActive(true);
  write(start);

  m_Flight = Sequence(*this);
  for (int i = 0; i < count; ++i) {
    Node& coin = m_EffectCoins->Child(i);
    coin.SetAnchoredPosition(posSpawn);
    // Both times grow with i, so coins land in order and the count does not run backwards. With 20
    // coins and 0.3, the first lands at 0.3 s and the last at about 1.35 s.
    const float scatterSeconds = allTimeSpawn / count * i * 2 + 0.2f, landSeconds = i * 0.025f + 0.1f;
    m_Flight.Insert(0, Tweens::MoveAnchored(coin, PosRandomSpawnRuby(posSpawn), scatterSeconds));
    m_Flight.Insert(scatterSeconds, Tweens::MoveAnchored(coin, posEnd, landSeconds).OnComplete([=, &coin] {
      write(start + share * (i + 1));
      coin.SetActive(false);
    }));
  }
  m_Flight.OnComplete([=, this] {
    write(endMoney);
    m_EffectCoins->SetActive(false);
    if (callback) callback();
  });
}

}  // namespace Vorn
