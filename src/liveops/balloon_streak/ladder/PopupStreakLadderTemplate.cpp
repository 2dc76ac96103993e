/*
 * Builds the popup: the scrolling ladder with its scenery, pole, steps and bird, then the title,
 * the countdown, the buttons and the two panels that open over it. The order of creation is also
 * the order of drawing, so later nodes cover earlier ones. All heights on the ladder come from
 * ItemStreak::HeightOf, which keeps the pole, the steps and the bird in line with each other.
 */
#include "engine/tween/Motion.h"
#include "kit/Gauges.h"
#include "kit/Icons.h"
#include "kit/Text.h"
#include "liveops/balloon_streak/BalloonStreakController.h"
#include "liveops/balloon_streak/ladder/ClaimBonusRewardPanel.h"
#include "liveops/balloon_streak/ladder/ItemStreak.h"
#include "liveops/balloon_streak/ladder/PopupStreakLadder.h"
#include "liveops/help/Tutorial.h"

namespace Vorn {
namespace {

void Bob(Node& node, float height, float seconds) {
  // Swings between the node's present height and `height` above it, so the node must have its
  // place before this is called. A full swing takes twice `seconds`.
  Tweens::MoveAxis(node, 1, node.position.y + height, seconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(Forever, LoopType::Yoyo);
}

void AddScenery(Node& content, float height) {
  float side = -1;
  // Cloud and balloon share a side, and the side changes with each pair. For a height of 1850 the
  // pairs stand at 520, 950 and 1380: left, right, left.
  for (float y = 520; y < height - 300; y += 430, side = -side) {
    AddImage(content, "Cloud", At({side * 470, y + 190}, {280, 150}, Anchor::Bottom), kit::Cloud());
    Bob(AddImage(content, "Balloon", At({side * 400, y}, {120, 120}, Anchor::Bottom), Emoji("🎈")), 36, 1.8f);
  }
  const Sprite hill = [](Painter& painter, const Rect& rect) {
    painter.Ellipse(rect, {kit::Green.top, kit::Green.lip});
  };
  // The middle hill comes last and so overlaps the two at the sides; it also sits 60 units lower.
  for (const float x : {-380.f, 380.f, 0.f}) {
    AddImage(content, "Hill", At({x, x == 0 ? -110 : -50}, {1000, 560}, Anchor::Bottom), hill);
    AddImage(content, "Flower", At({x, 110}, {80, 80}, Anchor::Bottom), Emoji(x == 0 ? "🌼" : "🌺"));
  }
}

}  // namespace

void PopupStreakLadder::Build() {
  Node& root = GetNode();
  root.Place(Stretch());
  root.Add<HitArea>();
  root.Add<Image>(kit::Backdrop({Hex(0x2F7BEA), Hex(0xB4E8FF)}, {0.5f, 0.8f}));
  // The ladder passes beneath the title and the countdown, not under them.
  m_Scroll = &root.AddChild("Ladder", Stretch(0, 0, 0, 320)).Add<ScrollView>();
  BuildLadder(m_Scroll->Content());

  Node& ribbon = AddImage(root, "Ribbon", At({0, -120}, {600, 140}, Anchor::Top), kit::Ribbon(kit::Orange));
  kit::AddText(ribbon, "Title", Stretch(30, 20, 30, 8), "Streak Ladder", kit::Outlined(76, kit::Orange));
  m_TimeBalloonStreak = &TimeBalloonStreak::AddTo(kit::AddTimer(root, "timeBalloonStreak", {0, -250}, Anchor::Top));
  // The base popup and this class share one button, so locking btnClosePopup locks the base's as
  // well.
  btnClose = btnClosePopup = &kit::AddCloseButton(root, {-86, -120});
  m_BtnTut = &kit::AddHelpButton(root, "btnTut", {86, -120});
  m_ClaimPanel = &root.Instantiate<ClaimBonusRewardPanel>();

  const std::vector<Tutorial::Step> rules{{Emoji("🦜"), "Beat levels in a row to climb the ladder"},
                                          {kit::Chest(kit::Purple), "Reach the islands to open their chests"},
                                          {Emoji("💔"), "Lose a level and you start from the ground"}};
  Tutorial& tutorial = root.Instantiate<Tutorial>("Streak Ladder", kit::Orange, rules);
  // The captured reference holds because the tutorial hangs under the same root as the button.
  SetEvent(m_BtnTut, [&tutorial] { tutorial.Show(); });
}

void PopupStreakLadder::BuildLadder(Node& content) {
  const StreakLadderConfig& config = BalloonStreak().streakLadderConfig;
  const float foot = ItemStreak::HeightOf(0), top = ItemStreak::HeightOf(config.lstLevelHaveReward.back());
  // For a last milestone of 30 wins the top is 200 + 3300 = 3500 and the content 4020 high, which
  // leaves room above the last step.
  content.sizeDelta.Edit()->y = top + 520;
  AddScenery(content, top);
  // With that same top, the pole is placed at 1850, midway between foot and top, and is 3330 long,
  // 30 more than the distance between them.
  AddImage(content, "Pole", At({0, (foot + top) / 2}, {84, top - foot + 30}, Anchor::Bottom),
           kit::Pill(kit::Navy, White));

  // From the top down, so that a milestone's number lies over the marks above it.
  m_LstItemStreak.resize(config.listRewardByStreak.size());
  // Creation runs downwards, yet each step is stored at its milestone's index, which the popup's
  // other methods rely on.
  for (int index = config.numTotalStreak() - 1; index >= 0; --index)
    m_LstItemStreak[index] = &content.Instantiate<ItemStreak>(index);

  m_AnimTuby = &content.AddChild("animTuby", At({130, foot}, {}, Anchor::Bottom));
  Node& perch = AddImage(*m_AnimTuby, "Cloud", At({0, -40}, {150, 80}), kit::Cloud());
  AddImage(perch, "Bird", At({0, 76}, {140, 140}), Emoji("🦜"));
  // The swing is put on the perch, not on m_AnimTuby: the climb moves m_AnimTuby, and two motions
  // on one node would fight over its height.
  Bob(perch, 14, 0.9f);
}

}  // namespace Vorn
