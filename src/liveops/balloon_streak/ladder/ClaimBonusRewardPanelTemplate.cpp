/*
 * Builds the claim panel's nodes and the rig of its opening chest. Build fills the pointers and
 * the view list that SetupRewardPanel and ShowingRewardPanel dereference, so it has to run before
 * them. The rig ties its parts together by node name: the clip moves nodes by name, and a skin
 * lists the pictures that belong to one chest model.
 */
#include "engine/ui/LayoutGroup.h"
#include "kit/Icons.h"
#include "kit/PopupFrame.h"
#include "kit/Text.h"
#include "liveops/balloon_streak/ladder/ClaimBonusRewardPanel.h"
#include "liveops/rewards/RewardGoods.h"

namespace Vorn {
namespace {
constexpr Vec2 ChestSize{440, 396};  // the chest pictures' 10:9
constexpr float RewardSize = 270;

/// A chest that shakes, lifts its lid and lets the light out: one skin per chest model.
RigData OpeningChest() {
  const auto build = [](Node& root) {
    const Vec2 hinge{0.06f, 0.43f};  // the lid turns about its left corner, on the band over the body
    Node& chest = root.AddChild("Chest", At({}, ChestSize));
    AddImage(chest, "Sparkles", At({0, 60}, {620, 460}), kit::Sparkles(kit::Gold.top));
    Node& body = chest.AddChild("Body", Stretch());
    Node& glow = AddImage(chest, "Glow", At({0, 40}, {360, 240}), kit::Sunburst(kit::Gold.top.Alpha(0.9f), 8));
    AddImage(glow, "Light", Stretch(),
             [](Painter& painter, const Rect& rect) { painter.Blur(rect.Inset(70), White.Alpha(0.9f), 40, 60); });
    // The lid has the chest's full size and its pivot on the hinge. Moving it by (0.06 - 0.5) *
    // 440 = -193.6 and (0.43 - 0.5) * 396 = -27.7 brings it exactly over the body while it is
    // shut.
    Node& lid = chest.AddChild("Lid", {(hinge - 0.5f) * ChestSize, ChestSize, Anchor::Centre, Anchor::Centre, hinge});
    // Models count from 1, tones from 0. The pictures of all models share one Body and one Lid
    // node, so a single clip moves whichever skin is shown.
    for (int model = 1; model <= std::ssize(ChestTones); ++model) {
      const kit::Tone& tone = ChestTones[model - 1];
      AddImage(body, "Body_" + ChestSkin(model), Stretch(), kit::ChestBody(tone));
      AddImage(lid, "Lid_" + ChestSkin(model), Stretch(), kit::ChestLid(tone));
    }
  };
  // Keys are time in seconds, then value. The chest pops in until 0.25, shakes until 0.45 and
  // squashes at 0.52. The lid starts at that same moment, the glow follows at 0.55 and the
  // sparkles at 0.6, so moving one key means moving those that follow from it.
  const RigClip open{1.4f,
                     {{"Chest", Channel::Scale, {{0, 0}, {0.25f, 1, Ease::OutBack}}},
                      {"Chest", Channel::Turn, {{0, 0}, {0.25f, 0}, {0.3f, -5}, {0.35f, 5}, {0.4f, -3}, {0.45f, 0}}},
                      {"Chest", Channel::ScaleY, {{0, 1}, {0.45f, 1}, {0.52f, 0.88f}, {0.62f, 1.06f}, {0.75f, 1}}},
                      {"Chest", Channel::ScaleX, {{0, 1}, {0.45f, 1}, {0.52f, 1.08f}, {0.62f, 0.96f}, {0.75f, 1}}},
                      {"Lid", Channel::Y, {{0, 0}, {0.52f, 0}, {0.7f, 60, Ease::OutBack}}},
                      {"Lid", Channel::Turn, {{0, 0}, {0.52f, 0}, {0.7f, 24, Ease::OutBack}, {0.9f, 16}}},
                      {"Glow", Channel::Scale, {{0, 0}, {0.55f, 0}, {0.8f, 1.15f, Ease::OutBack}, {1.05f, 1}}},
                      {"Glow", Channel::Turn, {{0, 0}, {0.55f, 0}, {1.4f, 30, Ease::OutSine}}},
                      {"Sparkles", Channel::Alpha, {{0, 0}, {0.6f, 0}, {0.8f, 1}}},
                      {"Sparkles", Channel::Scale, {{0, 0.6f}, {0.6f, 0.6f}, {1.0f, 1.1f, Ease::OutBack}, {1.4f, 1}}}}};
  RigData data{build, {{"animation", open}}, {}, ChestSkin(1)};
  // These names must equal those given to the pictures in the build function, which is why both go
  // through ChestSkin.
  for (int model = 1; model <= std::ssize(ChestTones); ++model)
    data.skins[ChestSkin(model)] = {"Body_" + ChestSkin(model), "Lid_" + ChestSkin(model)};
  return data;
}

RewardUI& AddRewardUI(Node& parent, BonusDataReward type) {
  Node& entry = parent.AddChild("RewardUI", At({}, Vec2(RewardSize)));
  AddImage(entry, "Icon", At({0, RewardSize * 0.2f}, Vec2(RewardSize * 0.8f)), RewardGoods::IconOf(type));
  RewardUI& view = entry.Add<RewardUI>();
  // The amount starts empty; ShowingRewardPanel writes it for the types that the chest holds.
  view.valueReward = &kit::AddText(entry, "valueReward", At({0, -RewardSize * 0.42f}, {RewardSize, RewardSize * 0.45f}),
                                   "", kit::Amount(RewardSize * 0.32f));
  return view;
}
}  // namespace

void ClaimBonusRewardPanel::Build() {
  using enum BonusDataReward;
  Node& root = GetNode();
  root.Place(Stretch());
  kit::AddDimmer(root);
  AddImage(root, "Rays", At({0, -120}, {1060, 1060}), kit::Layers({kit::Sunburst(kit::Gold.top), kit::Sparkles()}));
  Node& chestAnim = root.AddChild("chestAnim", At({0, -120}, ChestSize));
  chestAnim.Add<Rig>().SetData(OpeningChest());
  m_ChestAnim = &chestAnim.Add<SkeletonAnimOT>();
  m_RewardParent = &root.AddChild("rewardParent", At({0, 400}, {4 * RewardSize, RewardSize}));
  m_RewardParent->Add<LayoutGroup>(Axis::Horizontal);
  // The order must follow the values of BonusDataReward, because ShowingRewardPanel uses a
  // reward's type as the index into this list.
  for (const BonusDataReward type : {Gold, UnlimitedLives, Freeze, Hammer})
    m_ListRewardUI.push_back(&AddRewardUI(*m_RewardParent, type));
  // The button stretches over the whole panel, so a tap anywhere claims, not just one on the text.
  m_TapToClaim = &root.AddChild("tapToClaim", Stretch()).Add<Button>();
  m_TextTapToClaim =
      &kit::AddText(*m_TapToClaim, "textTapToClaim", At({0, -620}, {800, 110}), "Tap to claim", kit::Outlined(76))
           .GetNode();
  SetEvent(m_TapToClaim, [this] { OnClaimReward(); });
  SetActive(false);
}

}  // namespace Vorn
