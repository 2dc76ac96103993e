/*
 * Checks the coin and confetti effects against the clock, by label texts, callback counts and the
 * nodes still alive after each wait. The coin flight tests build their effect on a bare canvas,
 * while the others boot the game and fetch the effects from the locator or the pool. Many waits
 * stop just before or just after a coin lands or a burst starts, so a change of timing in an
 * effect shows up here.
 */
#include "HomeTest.h"
#include "core/base/Locator.h"
#include "core/util/ObjectPool.h"
#include "engine/anim/ParticleSystem.h"
#include "home/effects/ConfettiGroup.h"
#include "home/effects/EffectCoinGroup.h"
#include "home/effects/GroupFxCoin.h"
#include "home/panels/MoneyPanel.h"

namespace Vorn {
namespace {
using CoinFlight = EngineTest;

TEST_F(CoinFlight, CountsUpByWholeSharesAndEndsOnTheExactAmount) {
  Node& canvas = NewCanvas();
  auto& effect = canvas.Instantiate<EffectCoinClaim>(3);
  auto& counter = AddLabel(canvas, "counter", {}, "idle", {});
  int done = 0;
  // With no gold to bring, the callback runs within the call and the label is left alone.
  effect.SpawnEffect({}, &counter, {}, 0, 100, [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_EQ(counter.text, "idle");

  effect.SpawnEffect({}, &counter, {200, 300}, 11, 100, [&] { ++done; });
  std::vector<std::string> readings;
  // The readings fall at 0.25, 0.35, 0.6 and 0.8 seconds. The count starts at 100 - 11 = 89, the
  // first two coins add 11 / 3 = 3 whole each, and the last brings the remaining 5.
  for (const double seconds : {0.25, 0.1, 0.25, 0.2}) {  // the coins land at 0.3, 0.525 and 0.75
    Wait(seconds);
    readings.push_back(counter.text);
  }
  EXPECT_THAT(readings, ElementsAre("89", "92", "95", "100"));
  EXPECT_EQ(done, 2);
  EXPECT_THAT(effect.GetNode().GetAllInChildren<Image>(), IsEmpty());
}

TEST_F(CoinFlight, EveryCallbackRunsThoughFlightsOverlapAndTheCounterGoes) {
  Node& canvas = NewCanvas();
  auto& effect = canvas.Instantiate<EffectCoinClaim>();
  auto& counter = AddLabel(canvas, "counter", {}, "", {});
  int done = 0;
  effect.SpawnEffect({}, &counter, {}, 10, 10, [&] { ++done; });
  Wait(0.4);
  effect.SpawnEffect({}, &counter, {}, 5, 15, [&] { ++done; });
  EXPECT_EQ(effect.GetNode().GetAllInChildren<Image>().size(), 5);
  // Coins are still in the air when their label goes, and both callbacks must run regardless.
  counter.GetNode().Destroy();
  Wait(1.5);
  EXPECT_EQ(done, 2);
}

using Effects = HomeTest;

TEST_F(Effects, TheGoldBarAppearsForItsCoinsAndBlocksNothing) {
  Boot();
  MoneyPanel& bar = *Locator::Service::MoneyPanel();
  // The purse holds 1000, so the bar starts at 1000 - 600 = 400 and counts up from there.
  bar.EffectCoinClaim(EffectCoinClaim::DefaultSpawn, 600);
  EXPECT_THAT(Texts(), Contains("400"));
  EXPECT_TRUE(CanTap("m_BtnPlay"));
  Wait(2.1);
  EXPECT_EQ(bar.TxtGold().text, "1000");
  EXPECT_FALSE(bar.GetNode().IsActiveSelf());
  const Node& coin = *Locator::Service::GroupFxCoin()->GetNode().Find("Coin");
  EXPECT_LT(glm::distance(coin.WorldPosition(), bar.RecIconCoin().WorldPosition()), 1);
}

TEST_F(Effects, ConfettiStartsInTurnAndAStopCancelsTheRest) {
  Boot();
  auto& confetti = *Pool::Find<ConfettiGroup>();
  const auto playing = [&] {
    return std::ranges::count_if(confetti.GetNode().GetAllInChildren<ParticleSystem>(), &ParticleSystem::IsPlaying);
  };
  confetti.ShowConfetti();
  EXPECT_EQ(playing(), 1);
  Wait(1.1);
  EXPECT_EQ(playing(), 3);
  // The three systems that are playing run out by themselves; the stop only keeps further ones
  // from starting.
  confetti.StopConfetti();
  Wait(1);
  EXPECT_EQ(playing(), 3);
  Wait(3);
  EXPECT_EQ(playing(), 0);
}

TEST_F(Effects, WorldCoinsPayWhenTheFirstLandsAndSaveAfterTheLast) {
  Boot();
  auto& coins = *Pool::Find<EffectCoinGroup>();
  const int& saves = CountOf(EventList::SAVE_DATA);
  int paid = 0;
  coins.actionAddGold = [&](int gold) { paid += gold; };
  ObjectPool::CreatePool(coins.coinPrefab, 10);
  coins.ShowEffect(70, 10);
  EXPECT_EQ(ObjectPool::CountSpawned(coins.coinPrefab), 10) << "the coins come from the pool";
  Wait(0.6);
  EXPECT_EQ(paid, 0);
  Wait(0.1);
  EXPECT_EQ(paid, 70);
  // The counter is a live reference, so its value is copied to tell the last coin's save from
  // earlier ones.
  const int savesBefore = saves;
  Wait(0.2);
  EXPECT_EQ(saves, savesBefore + 1);
  EXPECT_THAT(coins.GetNode().GetAllInChildren<Image>(), IsEmpty());
}
}  // namespace
}  // namespace Vorn
