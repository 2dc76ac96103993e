#include "liveops/balloon_streak/StreakHomeIcon.h"

#include "core/events/EventRx.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/tween/Fades.h"
#include "engine/tween/Motion.h"
#include "kit/Gauges.h"
#include "kit/Icons.h"
#include "kit/SideButton.h"
#include "liveops/balloon_streak/BalloonStreakController.h"

namespace Vorn {

void EffectProgressLiveOps::BuildEffect(Sprite icon) {
  m_UpIcon = &AddImage(*this, "upIcon", At({}, {90, 90}), std::move(icon)).GetNode();
  m_AddItemEffect = &AddLabel(*this, "addItemeffect", At({}, {120, 70}), "+1", kit::Amount(54));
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
  Tweens::DelayedCall(GetNode(), 1, [this] {
    for (Node* part : {m_UpIcon, &m_AddItemEffect->GetNode()}) {
      part->SetActive(true);
      part->scale = Vec3(1);
      part->SetAnchoredPosition({200, 0});
    }
    m_AddItemEffect->color.a = 1;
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

void StreakHomeIcon::Build() {
  const kit::SideButton parts = kit::AddSideButton(*this, "m_BtnStreakLadder", kit::Blue, Emoji("🎈"), "");
  m_BtnStreakLadder = parts.button;
  m_TimeBalloonStreak = &TimeBalloonStreak::AddTo(*parts.caption);
  m_TextNumberBalloon = &kit::AddBadge(*m_BtnStreakLadder, "m_TextNumberBalloon", {-14, -14});
  BuildEffect(Emoji("🎈"));
}

void StreakHomeIcon::Awake() {
  m_BtnStreakLadder->onClick.Connect(*this, [this] { OnClickStreakLadder(); });
  OnEvent(*this, EventList::RESET_UI_BUTTON_BALLOON, [this] { CheckState(); });
}

void StreakHomeIcon::CheckState() {
  SetActive(BalloonStreak().IsUnlock());
  if (!BalloonStreak().IsUnlock()) return;
  SetActive(m_UpIcon, false);
  SetActive(m_AddItemEffect, false);
  m_TimeBalloonStreak->LoadTimeRemaining();
  m_TextNumberBalloon->text = std::to_string(BalloonStreak().Count());
}

void StreakHomeIcon::OnClickStreakLadder() { BalloonStreak().ShowStreakLadder(); }

}  // namespace Vorn
