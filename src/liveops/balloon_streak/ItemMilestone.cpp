/*
 * Draws one stretch of the strip and moves its bar and bird. SetData lays the cell out from the
 * controller's count and opened chests, leaving the newest win unfilled, and RunValue then tweens
 * the slider over that last step. FollowValue turns the slider's value into the fill, the bird's
 * place and the colour of the end stop. The controller's isRunValue is shared by the cells, so
 * that one laid out during a run shows the full value at once.
 */
#include "liveops/balloon_streak/ItemMilestone.h"

#include "engine/tween/Motion.h"
#include "kit/Gauges.h"
#include "kit/Icons.h"
#include "kit/Surfaces.h"
#include "kit/Text.h"
#include "liveops/balloon_streak/BalloonStreakController.h"

namespace Vorn {
namespace {
constexpr float RunDelay = 0.1f;

Sprite StopFace(bool isReached) { return kit::Face(isReached ? kit::Green : kit::Blue, 40); }
}  // namespace

void ItemMilestone::Build() {
  Node& root = GetNode();
  Image& fill = kit::AddBar(root, "slider", BottomBand(44, 26, 40), kit::Green);
  slider = &fill.GetNode().Add<Slider>();
  slider->fill = &fill;
  slider->interactable = false;
  slider->onValueChanged.Connect(*this, [this](float value) { FollowValue(value); });

  // The stops sit on the cells' seams, so that one cell's last stop lies under the next cell's first.
  m_StartStop = &AddImage(root, "StartStop", At({0, 48}, {80, 80}, Anchor::BottomLeft), {});
  textPrevLevel = &kit::AddText(*m_StartStop, "textPrevLevel", Stretch(8, 12, 8, 4), "", kit::Outlined(42));
  iconCheckedFirst = &AddImage(*m_StartStop, "iconCheckedFirst", Stretch(12), Emoji("🏁")).GetNode();
  iconChecked = &AddImage(*m_StartStop, "iconChecked", At({30, 30}, {44, 44}), kit::Ticked()).GetNode();
  m_EndStop = &AddImage(root, "EndStop", At({0, 48}, {80, 80}, Anchor::BottomRight), {});
  txtLevel = &kit::AddText(*m_EndStop, "txtLevel", Stretch(8, 12, 8, 4), "", kit::Outlined(42));

  iconTarget =
      &AddImage(root, "iconTarget", At({0, 156}, {220, 220}, Anchor::BottomRight), kit::Sunburst(kit::Gold.top))
           .GetNode();
  chest = &AddImage(root, "chest", At({0, 146}, {130, 120}, Anchor::BottomRight), {});
  animBird = &AddImage(root, "animBird", At({-30, 126}, {110, 110}), Emoji("🦜")).GetNode();
  animBird->scale.Edit()->x = -1;
}

void ItemMilestone::SetData(int milestone, int indexJump) {
  const BalloonStreakController& streak = BalloonStreak();
  const StreakLadderConfig& config = streak.streakLadderConfig;
  const RewardByStreak& goal = config.listRewardByStreak.at(milestone);
  const int count = streak.Count(), previous = config.CountAt(milestone - 1);
  const int opened = static_cast<int>(streak.dataSave->lstRewardStreakCollected.size());
  // A run begun for earlier data would go on writing to the slider over the values set below.
  m_Run.Kill(true);

  chest->sprite = config.ChestPicture(goal, streak.isCollectedRewardStreak(goal.StreakMilestone));
  iconCheckedFirst->SetActive(milestone == 0);
  textPrevLevel->GetNode().SetActive(milestone > 0);
  textPrevLevel->text = std::to_string(previous);
  txtLevel->text = std::to_string(goal.StreakMilestone);
  m_StartStop->sprite = StopFace(count >= previous);
  // The number of opened chests stands for the first ones in the list: with 2 opened, cells 0 to 2
  // have a ticked start, and the cells from 2 on keep their target.
  iconChecked->SetActive(milestone <= opened);
  iconTarget->SetActive(milestone >= opened);

  // The win to come sits one short of its place, for RunValue to fill in.
  const float wins = static_cast<float>(count + 1);
  slider->minValue = static_cast<float>(previous + 1);
  slider->maxValue = static_cast<float>(goal.StreakMilestone + 1);
  // With milestones of 3 and 5 and a count of 4, cell 1 spans 4 to 6 and wins is 5: the slider is
  // set to 4, and RunValue takes it to 5.
  const bool isClimbing = slider->minValue < wins && slider->maxValue >= wins;
  slider->SetValue(isClimbing && !streak.isRunValue ? wins - 1 : wins);
  // The range may have changed while the value did not, so the look is refreshed directly.
  FollowValue(slider->Value());

  const float value = slider->Value();
  // The bird also shows one step short of a chest. Outside a run it is hidden where the count
  // equals the previous milestone, since it then stands at the end of the cell before.
  bool isBirdShown = milestone == indexJump || slider->maxValue - value == 1;
  if (streak.isRunValue)
    isBirdShown = milestone == indexJump;
  else if (value == slider->minValue && value == wins && count != 0)
    isBirdShown = false;
  animBird->SetActive(isBirdShown);
}

void ItemMilestone::RunValue(float duration) {
  if (slider->Value() <= 0) return;
  animBird->SetActive(true);
  m_Run = Tweens::Value(*this, slider->Value(), static_cast<float>(BalloonStreak().Count() + 1), duration,
                        [this](float value) { slider->SetValue(value); })
              .SetDelay(duration > 0 ? RunDelay : 0)
              .OnStart([] { BalloonStreak().isRunValue = true; })
              .OnComplete([] { BalloonStreak().isRunValue = false; });
}

void ItemMilestone::FollowValue(float value) {
  // An empty range gives 0 instead of dividing by zero. The bird keeps to the middle 80% of the
  // cell: a share of 0 puts it at 0.1, and 1 at 0.9.
  const float share = slider->maxValue > slider->minValue
                          ? Clamp01((value - slider->minValue) / (slider->maxValue - slider->minValue))
                          : 0;
  slider->fill->fillAmount = share;
  animBird->anchorMin = animBird->anchorMax = {share * 0.8f + 0.1f, 0};
  m_EndStop->sprite = StopFace(value >= slider->maxValue);
}

}  // namespace Vorn
