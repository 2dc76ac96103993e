/*
 * Lays out a reward as an icon above its amount, and shows a chest's contents as a row of such
 * rewards. The row creates its slots once in Build, and Init then fills or hides them.
 */
#include "liveops/season_pass/views/MasterPassRewardUI.h"

#include "engine/ui/LayoutGroup.h"
#include "kit/Palette.h"
#include "kit/Text.h"
#include "liveops/rewards/RewardGoods.h"

namespace Vorn {

void MasterPassRewardUI::Build(float iconSize, const TextStyle& style) {
  // The text line is 1.3 times the font size. An icon of 78 with size 34 text gives a slot 101.4
  // wide and 78 + 44.2 = 122.2 high.
  const float textHeight = 1.3f * style.size;
  GetNode().Place(At({}, {1.3f * iconSize, iconSize + textHeight}));
  m_ImgIcon = &AddImage(*this, "imgIcon", At({0, -iconSize / 2}, Vec2(iconSize), Anchor::Top), {});
  m_TxtQuantity = &kit::AddText(*this, "txtQuantity", BottomBand(textHeight), "", style);
}

void MasterPassRewardUI::Init(MasterPassItemType type, Sprite icon, int quantity) {
  m_ImgIcon->sprite = std::move(icon);
  SetQuantity(quantity, type);
}

void MasterPassRewardUI::SetQuantity(int quantity, MasterPassItemType type) {
  m_TxtQuantity->text = RewardGoods::Quantity(MasterPassReward{type, quantity}.ToReward());
}

void MasterPassTooltipRewards::Build() {
  constexpr int Slots = 6;  // the chest's own entry, and one of each reward
  GetNode().Place(Stretch());
  GetNode().Add<LayoutGroup>(Axis::Horizontal, 6);
  for (int i = 0; i < Slots; ++i) m_Rewards.push_back(&GetNode().Instantiate<MasterPassRewardUI>(78.f, kit::Ink(34)));
}

void MasterPassTooltipRewards::Init(const MasterPassRewards& rewards) {
  // Walks the slots and not the rewards, so leftovers from an earlier gift are hidden and entries
  // past the sixth are not shown. For a chest and two rewards, slot 0 is hidden, 1 and 2 are
  // filled, and 3 to 5 are hidden.
  for (std::size_t i = 0; i < m_Rewards.size(); ++i) {
    const bool isShown = i < rewards.size() && !rewards[i].IsChest();
    SetActive(m_Rewards[i], isShown);
    if (isShown)
      m_Rewards[i]->Init(rewards[i].type, MasterPassItemConfig().GetNormalIcon(rewards[i].type), rewards[i].quantity);
  }
}

}  // namespace Vorn
