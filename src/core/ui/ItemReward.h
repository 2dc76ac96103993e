/*
 * Writes a reward amount to a label, as "x5" for 5, or as "5m" in the unlimited lives variant.
 */
#pragma once
#include "core/base/GameBehaviour.h"
#include "core/player/Reward.h"
#include "engine/ui/Label.h"

namespace Vorn {

/// Shows the amount of one kind of reward.
class ItemReward : public GameBehaviour {
 public:
  ItemReward(BonusDataReward kind, Label& textAmount) : m_BonusDataReward(kind), m_TextAmount(textAmount) {}
  BonusDataReward Kind() const { return m_BonusDataReward; }
  virtual void SetDataReward(int amount) { m_TextAmount.text = "x" + std::to_string(amount); }

 protected:
  BonusDataReward m_BonusDataReward;
  // Held by reference, so the label must outlive this component's use of it.
  Label& m_TextAmount;
};

class UnlimitedLivesReward : public ItemReward {
 public:
  using ItemReward::ItemReward;
  void SetDataReward(int amount) override { m_TextAmount.text = std::to_string(amount) + "m"; }
};

}  // namespace Vorn
