/*
 * Draws the multiplier as a row of cells with a gold handle that travels over them on a slider the
 * player can't move. The controller's record counts steps from 1, while the slider and the
 * config's Multiplier count from 0, so each way in subtracts one. SetupValue slides from wherever
 * the bar stands, so a caller that wants to show a climb must first place the bar with
 * SetupWithValue.
 */
#include "liveops/magic_streak/views/CoefficientsBar.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "kit/Gauges.h"
#include "kit/Icons.h"
#include "kit/Surfaces.h"
#include "kit/Text.h"
#include "liveops/magic_streak/MagicStreakController.h"

namespace Vorn {
using namespace kit;
namespace {
constexpr float AnimDelay = 1, SlideSeconds = 0.3f, AnimTimeScale = 1.1f;

RigData Glow() {
  const auto build = [](Node& root) {
    AddImage(root, "Rays", At({}, {260, 260}), Sunburst(Gold.top.Alpha(0.8f), 10));
    AddImage(root, "Sparkles", At({}, {220, 160}), Sparkles(Gold.top));
  };
  // The sparkles are held at scale 0 for the first 0.2 seconds, so they burst after the rays have
  // opened.
  const RigClip flash{0.9f,
                      {{"Rays", Channel::Scale, {{0, 0}, {0.3f, 1.2f, Ease::OutBack}, {0.9f, 0}}},
                       {"Rays", Channel::Turn, {{0, 0}, {0.9f, 60}}},
                       {"Sparkles", Channel::Scale, {{0, 0}, {0.2f, 0}, {0.5f, 1.3f}, {0.9f, 0}}}}};
  return {build, {{"animation", flash}}};
}
}  // namespace

// The handle's size and travel are worked out from the placement's sizeDelta, so the placement
// must carry a real width and height. MaxStep divides that width and must be above 0.
void CoefficientsBar::Build(const Placement& placement) {
  Node& root = GetNode();
  root.Place(placement);
  AddImage(root, "Track", Stretch(), Pill({Purple.edge, Purple.bottom}, Purple.edge, 6));
  const MagicStreakConfig& config = MagicStreak().config;
  const int steps = config.MaxStep();
  Node& cells = root.AddChild("Cells", Stretch(10));
  for (int step = 0; step < steps; ++step) {
    const Vec2 anchor{(step + 0.5f) / static_cast<float>(steps), 0.5f};
    // Each cell takes an equal share of the width: with 5 steps, step 0 spans 0 to 0.2 around its
    // middle at 0.1.
    Node& cell = root.AddChild("Cell", {{}, {-8, -8}, {anchor.x - 0.5f / steps, 0}, {anchor.x + 0.5f / steps, 1}});
    cell.SetParent(cells, Keep::LocalPlacement);
    AddImage(cell, "Face", Stretch(2), Pill({Purple.lip, Purple.top}, Purple.edge, 3));
    kit::AddText(cell, "Factor", Stretch(8), "x" + std::to_string(config.Multiplier(step)), Outlined(44, Purple));
  }
  barCoefficients = &root.AddChild("barCoefficients", Stretch(10)).Add<Slider>();
  barCoefficients->interactable = false;
  barCoefficients->minValue = 0;
  barCoefficients->maxValue = static_cast<float>(steps - 1);
  // The raised step: a gold cell that travels with the value.
  Node& track = barCoefficients->GetNode().AddChild(
      "Travel", Stretch(0.5f * placement.sizeDelta.x / steps, 0, 0.5f * placement.sizeDelta.x / steps, 0));
  // The track is inset by half a cell at both ends, so that the lowest and highest values put the
  // handle about over the middle of the first and last cells.
  barCoefficients->handle = &track.AddChild("Handle");
  Node& raised = *barCoefficients->handle;
  raised.sizeDelta = {placement.sizeDelta.x / steps + 8, placement.sizeDelta.y + 16};
  skeletonAnimation = &AddRig(raised, "skeletonAnimation", At({}, {}), Glow());
  skeletonAnimation->GetNode().SetActive(false);
  AddImage(raised, "Raised", Stretch(), Pill({Gold.top, Gold.bottom}, Gold.edge, 6));
  txtCoefficients = &kit::AddText(raised, "txtCoefficients", Stretch(12), "x1", Outlined(58, Gold));
}

CoefficientsBar& CoefficientsBar::InitValue() {
  SetupWithValue(static_cast<float>(MagicStreak().Coefficient() - 1));
  return *this;
}

void CoefficientsBar::SetupValue(bool isHaveAnim) {
  const int step = MagicStreak().Coefficient();
  const float target = static_cast<float>(step - 1);
  // A slide still waiting or running would pull the same slider towards its old target. The id
  // holds the instance, so other bars keep their tweens.
  Tweens::Kill(AnimId());
  // Step 0, as after a reset, and steps past the last cell have no place to slide to, so the value
  // is set at once.
  if (!isHaveAnim || step <= 0 || step > MagicStreak().config.MaxStep()) return SetupWithValue(target);
  Tweens::DelayedCall(*this, AnimDelay, [this] { PlayAnim(AnimTimeScale); }).SetId(AnimId());
  // The start is read now, not after the delay. Going from step 2 to step 3, the slider moves from
  // 1 to 2 between 1 and 1.3 seconds, and only then does the label change.
  Tweens::Value(*this, barCoefficients->Value(), target, SlideSeconds,
                [this](float v) { barCoefficients->SetValue(v); })
      .SetDelay(AnimDelay)
      .OnComplete([this, target] { ShowLabel(target); })
      .SetId(AnimId());
}

void CoefficientsBar::SetupWithValue(float value) {
  barCoefficients->SetValue(value);
  ShowLabel(value);
}

void CoefficientsBar::ShowLabel(float value) { txtCoefficients->text = "x" + std::to_string(GetValue(value)); }

void CoefficientsBar::PlayAnim(float timeScale) {
  skeletonAnimation->timeScale = timeScale;
  // Seen only while it plays.
  Node& glow = skeletonAnimation->GetNode();
  glow.SetActive(true);
  skeletonAnimation->Play("animation", false, Guard([&glow] { glow.SetActive(false); }));
}

int CoefficientsBar::GetValue(float coefficients) {
  // Halves go to the even step in the default rounding mode: 1.5 and 2.5 both give 2.
  return MagicStreak().config.Multiplier(static_cast<int>(std::nearbyint(coefficients)));
}

// The pending calls hold this object, so they must not outlive it.
void CoefficientsBar::OnDestroy() { Tweens::Kill(AnimId()); }

}  // namespace Vorn
