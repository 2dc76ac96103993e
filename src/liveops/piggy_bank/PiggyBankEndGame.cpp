/*
 * Plays the piggy bank's part of the won popup. By the time OnEndShow runs, the controller has
 * already added the win's gold, so the gauge is first set to the amount before the win and moves
 * to the real amount when the coins land. With 90 in the bank and 10 for a win it shows 90, then
 * 100.
 */
#include "liveops/piggy_bank/PiggyBankEndGame.h"

#include "core/base/Locator.h"
#include "core/events/EventController.h"
#include "engine/tween/Motion.h"
#include "home/effects/GroupFxCoin.h"
#include "kit/Surfaces.h"
#include "kit/Text.h"
#include "liveops/piggy_bank/PiggyBankController.h"

namespace Vorn {
namespace {
constexpr Vec2 CoinSpawn{500, -950}, CoinTarget{750, 0};

PiggyBankController& Bank() { return *PiggyBankController::Instance(); }
}  // namespace

void PiggyBankEndGame::Build() {
  GetNode().Place(At({}, {320, 170}));
  GetNode().Add<Image>(kit::Well());
  m_BtnPiggyBank = &GetNode().Instantiate<PiggyBankHomeButton>(At({-84, 20}, {104, 104}), At({0, -56}, {272, 40}));
  kit::AddText(*this, "Plus", At({-6, 20}, {40, 70}), "+", kit::Amount(54));
  m_TxtGoldPiggyBank =
      &kit::AddText(*this, "m_TxtGoldPiggyBank", At({80, 20}, {130, 70}), "", kit::Amount(58).Aligned(Align::Left));
  // Stays hidden until OnEndShow finds the bank unlocked.
  SetActive(false);
}

void PiggyBankEndGame::Awake() {
  // A purchase made over the won popup locks the bank and raises this event, which closes the
  // well. It never opens the well, as that is left to OnEndShow.
  OnEvent(*this, EventList::RESET_UI_BUTTON_PIGGY_BANK, [this] {
    if (!Bank().IsUnlock()) SetActive(false);
  });
}

void PiggyBankEndGame::OnEndShow() {
  const std::int64_t gold = Bank().GoldAccumulateWinLevel();
  m_TxtGoldPiggyBank->text = std::to_string(gold);
  SetActive(Bank().IsUnlock());
  if (!Bank().IsUnlock()) return;
  m_BtnPiggyBank->LoadInfo(Bank().GoldBeforeWin());
  StartRoutine(FlyCoins());
}

Routine PiggyBankEndGame::FlyCoins() {
  // Leaves the old amount on show for a second before the coins set off.
  co_await Seconds(1);
  EffectCoinClaim& coins = *Locator::Service::GroupFxCoin()->fxCoin;
  coins.SpawnEffect(CoinSpawn, nullptr, CoinTarget, static_cast<int>(Bank().GoldAccumulateWinLevel()),
                    static_cast<int>(Bank().GoldAccumulate()), Guard([this] { OnCoinsLanded(); }));
}

void PiggyBankEndGame::OnCoinsLanded() {
  m_BtnPiggyBank->LoadInfo();
  ScaleOutBack(m_BtnPiggyBank->GetNode(), 0.3f, 1.1f);
}

void PiggyBankEndGame::ScaleOutBack(Node& target, float duration, float scale) {
  const Vec3 rest = target.scale;
  Sequence(*this)
      .Append(Tweens::Scale(target, rest * scale, duration / 2).SetEase(Ease::OutBack))
      .Append(Tweens::Scale(target, rest, duration / 2).SetEase(Ease::InBack));
}

}  // namespace Vorn
