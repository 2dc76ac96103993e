/*
 * Shows the ladder's button at home and plays the effect of an icon flying into it. Build makes
 * the parts, Awake sets them from the controller and subscribes to its reset event, and Start
 * connects the click and sets the balloon swaying. CheckState brings the button in line with the
 * unlock, the count and the time left, and can be run again whenever one of them changes.
 */
#include "liveops/balloon_streak/StreakHomeIcon.h"

#include "core/events/EventRx.h"
#include "core/util/TweenControl.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/tween/Fades.h"
#include "engine/tween/Motion.h"
#include "kit/Gauges.h"
#include "kit/Icons.h"
#include "kit/SideButton.h"
#include "kit/Text.h"
#include "liveops/balloon_streak/BalloonStreakController.h"

namespace Vorn {

void EffectProgressLiveOps::BuildEffect(Sprite icon) {
  m_UpIcon = &AddImage(*this, "upIcon", At({}, {90, 90}), std::move(icon)).GetNode();
  m_AddItemEffect = &kit::AddText(*this, "addItemeffect", At({}, {120, 70}), "+1", kit::Amount(54));
  // Hidden until DoEffectFuelUpIcon switches them on.
  for (Node* part : {m_UpIcon, &m_AddItemEffect->GetNode()}) part->SetActive(false);
  m_EffectSpark = &GetNode()
                       .AddChild("effectSpark", At({}, {60, 60}))
                       .Add<ParticleSystem>(ParticleSettings{.sprites = {kit::Sparkle()},
                                                             .colors = {White, kit::Gold.top},
                                                             .burst = 12,
                                                             .life = {0.4f, 0.8f},
                                                             .speed = {100, 260},
                                                             .size = {26, 52},
                                                             .twinkles = true});
}

void EffectProgressLiveOps::DoEffectFuelUpIcon() {
  TweenControl::DelayCall(GetNode(), 1, [this] {
    // An earlier flight leaves the icon at scale 0 and the label raised and faded out, so each
    // flight begins by putting them back.
    for (Node* part : {m_UpIcon, &m_AddItemEffect->GetNode()}) {
      part->SetActive(true);
      part->scale = Vec3(1);
      part->SetAnchoredPosition({200, 0});
    }
    m_AddItemEffect->color.Edit()->a = 1;
    // Each Join runs alongside the Append before it, so the three steps take 0.4, 0.5 and 0.2
    // seconds. The sparks come 1.1 seconds into the sequence, about 2.1 after the call, once the
    // icon has slid from x 200 to 0 and shrunk away.
    Sequence(GetNode())
        .Append(Tweens::Scale(*m_AddItemEffect, 1, 0.4f))
        .Join(Tweens::Shake(*m_UpIcon, Tweens::Property::Scale, 0.4f, 1, 10, 90, true))
        .Append(Tweens::MoveAxis(*m_AddItemEffect, 1, 90, 0.5f))
        .Join(Tweens::MoveAxis(*m_UpIcon, 0, 0, 0.5f))
        .Append(Tweens::Fade(*m_AddItemEffect, 0, 0.2f))
        .Join(Tweens::Scale(*m_UpIcon, 0, 0.2f))
        .AppendCallback([this] { m_EffectSpark->Play(); });
  });
}

namespace {
// Both tracks name the node that build makes, and end at 1.8 seconds on the value they began with,
// so that the loop shows no jump.
RigData SwayingBalloon() {
  const auto build = [](Node& root) { AddImage(root, "Balloon", At({}, {104, 104}), Emoji("🎈")); };
  const RigTrack sway{"Balloon", Channel::Turn, {{0, -7}, {0.9f, 7}, {1.8f, -7}}};
  const RigTrack rise{"Balloon", Channel::Y, {{0, 0}, {0.9f, 6}, {1.8f, 0}}};
  return {build, {{"idle", {1.8f, {sway, rise}}}}};
}
}  // namespace

void StreakHomeIcon::Build() {
  const kit::SideButton parts = kit::AddSideButton(*this, "m_BtnStreakLadder", kit::Blue, {}, "");
  m_BtnStreakLadder = parts.button;
  m_SkeletonAnim = &AddRig(*m_BtnStreakLadder, "m_SkeletonAnim", At({0, 8}, {}), SwayingBalloon());
  m_TimeBalloonStreak = &TimeBalloonStreak::AddTo(*parts.caption);
  m_TextNumberBalloon = &kit::AddBadge(*m_BtnStreakLadder, "m_TextNumberBalloon", {-14, -14});
  m_LockObj = &AddImage(*m_BtnStreakLadder, "m_LockObj", At({0, 8}, {96, 96}), Emoji("🔒")).GetNode();
  m_LevelUnlock = &kit::AddText(*m_LockObj, "m_LevelUnlock", At({0, -36}, {96, 44}), "", kit::Outlined(34));
  BuildEffect(Emoji("🎈"));
}

void StreakHomeIcon::Awake() {
  // The first check sets the icon without waiting for an event.
  CheckState();
  OnEvent(*this, BalloonStreakController::RESET_UI_BUTTON_BALLOON, [this] { CheckState(); });
}

void StreakHomeIcon::Start() {
  m_BtnStreakLadder->onClick.Connect(*this, [this] { OnClickStreakLadder(); });
  m_LevelUnlock->text = std::to_string(BalloonStreak().streakLadderConfig.levelUnlock);
  m_SkeletonAnim->Play("idle", true);
}

void StreakHomeIcon::CheckState() {
  // The button fills the icon: hiding the icon takes it out of the column too.
  SetActive(BalloonStreak().IsUnlock());
  // A locked icon is hidden whole, so its parts stay as they were until a later check finds the
  // ladder unlocked.
  if (!BalloonStreak().IsUnlock()) return;
  SetActive(m_LockObj, false);
  SetActive(m_SkeletonAnim, true);
  m_BtnStreakLadder->interactable = true;
  // Clears what a flight may have left switched on.
  SetActive(m_UpIcon, false);
  SetActive(m_AddItemEffect, false);
  m_TimeBalloonStreak->LoadTimeRemaining();
  m_TextNumberBalloon->text = std::to_string(BalloonStreak().Count());
}

void StreakHomeIcon::OnClickStreakLadder() { BalloonStreak().ShowStreakLadder(); }

}  // namespace Vorn
