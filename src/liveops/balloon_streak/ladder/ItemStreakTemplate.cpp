/*
 * Builds the nodes of a ladder step and of a single win mark. Build hangs the step on the pole at
 * the height of its milestone, and m_Side mirrors the island, the trees and the chest to one side
 * and the content panel to the other. Texts and the chest's picture stay empty here, because
 * ItemStreak::Init and its updates fill them in.
 */
#include "kit/Buttons.h"
#include "kit/Icons.h"
#include "kit/Surfaces.h"
#include "kit/Text.h"
#include "liveops/balloon_streak/BalloonStreakController.h"
#include "liveops/balloon_streak/ladder/ItemStreak.h"
#include "liveops/rewards/RewardGoods.h"

namespace Vorn {
namespace {

// Has to match RewardSize in ItemStreak.cpp, where the background is sized for entries this wide.
constexpr float RewardSize = 100;

void PaintIsland(Painter& painter, const Rect& rect) {
  const auto space = painter.Fit(rect, {360, 180});
  painter.Polygon({{-160, 40}, {-80, -70}, {-20, -55}, {20, -90}, {100, -60}, {160, 40}},
                  {Hex(0xD08A4B), Hex(0x94562B)}, kit::Bronze.edge, 5);
  // Two lines form the grass: the first covers heights 17 to 87, the second 36 to 84, so a rim of
  // 19 units of the lip colour shows beneath the top.
  painter.Line({-148, 52}, {148, 52}, 70, kit::Green.lip);
  painter.Line({-148, 60}, {148, 60}, 48, kit::Green.top);
}

/// A reward's picture over its amount.
ItemReward& AddItemReward(Node& grid, BonusDataReward kind) {
  // Entries are 120 high: with the margins of 20, one row takes 160 of the panel's 180, and two
  // rows 20 apart take 300 of its 320.
  Node& entry = grid.AddChild("ItemReward", At({}, Vec2(RewardSize, RewardSize + 20)));
  AddImage(entry, "Icon", At({0, 22}, Vec2(RewardSize * 0.8f)), RewardGoods::IconOf(kind));
  Label& amount = kit::AddText(entry, "m_TextAmount", At({0, -38}, {RewardSize, 44}), "", kit::Amount(32));
  if (kind == BonusDataReward::UnlimitedLives) return entry.Add<UnlimitedLivesReward>(kind, amount);
  return entry.Add<ItemReward>(kind, amount);
}

}  // namespace

void ProgressStreak::Build() {
  Node& slot = GetNode();
  // Ten units shorter than the spacing of the marks, which leaves a gap between neighbours.
  slot.Place(At({}, {54, ItemStreak::MarkHeight - 10}));
  slot.Add<Image>(Solid(kit::Blue.lip, 16));
  // Just the gold picture is handed to EnableProgress; the blue slot behind it stays visible as
  // the place of a win still to come.
  image = &AddImage(slot, "Mark", Stretch(), Solid({kit::Gold.top, kit::Gold.bottom}, 16)).GetNode();
}

void ItemStreak::Build(int index) {
  Node& root = GetNode();
  // Init subtracts this height again to place the marks, so both must use HeightOf.
  root.Place(At({0, HeightOf(BalloonStreak().streakLadderConfig.CountAt(index))}, {}, Anchor::Bottom));
  m_Side = index % 2 == 0 ? 1 : -1;
  progressHolder = &root.AddChild("progressHolder", At({}, {}));
  prefabProgress = Template::Of<ProgressStreak>();

  objNotFinish = &AddImage(root, "objNotFinish", At({}, {128, 128}), kit::Face(kit::Blue, 64)).GetNode();
  objFinished = &AddImage(root, "objFinished", At({}, {128, 128}), kit::Face(kit::Green, 64)).GetNode();
  // Both faces carry the number, since UpdateData shows one and hides the other.
  for (Node* stop : {objNotFinish, objFinished})
    lstTxtStreak.push_back(&kit::AddText(*stop, "txtStreak", Stretch(14, 20, 14, 8), "", kit::Outlined(64)));

  m_Glow = &AddImage(root, "Glow", At({m_Side * 270, 60}, {400, 400}), kit::Sunburst(kit::Gold.top)).GetNode();
  AddImage(root, "Island", At({m_Side * 315, -110}, {380, 190}), PaintIsland);
  for (const char* tree : {"🌴", "🌳"})
    m_ListTree.push_back(&AddImage(root, "Tree", At({m_Side * 430, 40}, {170, 170}), Emoji(tree)).GetNode());
  btnChest = &root.AddChild("btnChest", At({m_Side * 270, 35}, {200, 190})).Add<Button>();
  m_Chest = &AddImage(*btnChest, "Chest", Stretch(), {});
  iconDone = &AddImage(*btnChest, "iconDone", At({-20, -30}, {64, 64}, Anchor::TopRight), kit::Ticked()).GetNode();

  // The content panel opens across the pole from the chest, and grows away from the pole.
  detailReward = &root.AddChild("detailReward", At({-m_Side * 80, 0}, {}));
  objReward = &detailReward->AddChild("objReward", Stretch());
  m_ImgBgReward = &AddImage(*objReward, "m_ImgBgReward", At({}, {}), {});
  // With the island on the right, the panel's right edge is pinned at -80, so a width of 360
  // reaches from -440 to -80.
  m_ImgBgReward->GetNode().pivot = {m_Side > 0 ? 1.f : 0.f, 0.5f};
  m_Reward1 = kit::Card(kit::Cream, 40);
  m_Reward3 = kit::Card(kit::Cream);
  m_Reward5 = kit::Card(kit::Cream, 44);
  m_GridReward =
      &m_ImgBgReward->GetNode().AddChild("m_GridReward", Stretch(20, 20, 20, 20)).Add<LayoutGroup>(Axis::Vertical);
  // Must agree with GridColumns in ItemStreak.cpp, or the background no longer fits the rows.
  m_GridReward->perLine = 3;
  using enum BonusDataReward;
  for (const BonusDataReward kind : {Gold, UnlimitedLives, Freeze, Hammer})
    m_ItemRewards.push_back(&AddItemReward(m_GridReward->GetNode(), kind));
}

}  // namespace Vorn
