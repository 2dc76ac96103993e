/*
 * Flies a number of coins from one world point to another, then reports the gain and asks for a
 * save. Coins are cloned on demand and stay in m_ListCoin, so later flights reuse them. The flight
 * is kept under TWEEN_ID(), by which the next ShowEffect kills it before moving the same coins.
 */
#include "home/effects/EffectCoinGroup.h"

#include "core/events/EventController.h"
#include "core/util/ObjectPool.h"
#include "engine/base/Random.h"
#include "engine/tween/Motion.h"
#include "engine/ui/Canvas.h"
#include "kit/Icons.h"

namespace Vorn {
namespace {
constexpr float SecondsApart = 0.02f;
}

void EffectCoinGroup::Build() {
  coinPrefab = {"Coin", [](Node& coin) {
                  coin.Add<WorldCanvas>();
                  AddImage(coin, "Face", At({}, {70, 70}), kit::Coin());
                }};
  coinMoveFromT = &GetNode().AddChild("From");
  coinMoveToT = &GetNode().AddChild("To");
  coinMoveToT->position = {0, 0, 6};
}

void EffectCoinGroup::ShowEffect(int addNumber, int coinNumber) {
  ShowEffect(addNumber, coinNumber, coinMoveFromT->WorldPosition(), coinMoveToT->WorldPosition());
}

void EffectCoinGroup::ShowEffect(int addNumber, int coinNumber, Vec3 posFrom, Vec3 posTo) {
  Tweens::Kill(TWEEN_ID());
  while (std::ssize(m_ListCoin) < coinNumber) {
    Node& coin = PrefabHelper::Clone(coinPrefab, &GetNode());
    coin.scale = Vec3(1);
    coin.position = Vec3(1);
    m_ListCoin.push_back(&coin);
  }

  const float scatterSeconds = timeFly * 0.3f;
  const Sequence flight(*this);
  for (int i = 0; i < std::ssize(m_ListCoin); ++i) {
    Node& coin = *m_ListCoin[i];
    coin.SetWorldPosition(posFrom);
    // Hides coins left over from an earlier, larger flight.
    coin.SetActive(i < coinNumber);
    if (i >= coinNumber) continue;
    const Vec3 scattered = posFrom + Vec3(Random::Global().InsideUnitCircle() * spawnRadius, 0);
    flight.Insert(0, Tweens::Move(coin, scattered, scatterSeconds).SetEase(Ease::InQuart));
    flight.Insert(
        scatterSeconds + SecondsApart * (i + 1),
        Tweens::Move(coin, posTo, timeFly).SetEase(Ease::InQuart).OnComplete([&coin] { coin.SetActive(false); }));
  }
  // Timed to the first coin's landing, and passes the whole amount once. With timeFly 1 that is
  // 0.3 + 1 + 0.02 = 1.32 s, while a tenth coin lands at 1.5 s.
  flight.InsertCallback(scatterSeconds + timeFly + SecondsApart, [this, addNumber] {
    if (actionAddGold) actionAddGold(addNumber);
  });
  // Appended at the end of the sequence, so the save is raised after actionAddGold has run and the
  // last coin has landed.
  flight.AppendCallback([] { EventController::RaiseEvent(EventList::SAVE_DATA); }).SetId(TWEEN_ID());
}

}  // namespace Vorn
