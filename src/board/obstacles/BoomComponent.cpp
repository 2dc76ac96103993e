#include "board/obstacles/BoomComponent.h"

#include "board/BoardNotices.h"
#include "board/ui/LevelClock.h"
#include "core/config/GameConst.h"
#include "engine/tween/Fades.h"
#include "engine/ui/Canvas.h"
#include "kit/Icons.h"
#include "kit/Text.h"

namespace Vorn {
namespace {
constexpr Color Iron = Hex(0x1B1D3A);

/// `flicker` from -1 to 1 sizes the fuse's spark.
void PaintBomb(Painter& painter, const Rect& rect, float flicker) {
  const auto scope = painter.Fit(rect);
  painter.Stroke({{26, 32}, {40, 50}, {54, 52}}, 7, kit::Cream.lip);
  painter.Line({20, 24}, {31, 38}, 24, Iron);
  painter.Disc({}, 50, White);
  painter.Disc({}, 46, {Hex(0x4A4F80), Iron});
  kit::Sparkle(kit::Orange.top)(painter, Rect::Around({56, 53}, Vec2(2 * (22 + 6 * flicker))));
}
}  // namespace

void BoomComponent::Build() {
  GetNode().Add<WorldCanvas>();
  m_SpriteWarning = &AddImage(*this, "spriteWarning", At({}, Vec2(124)), Solid(kit::Red.bottom, Painter::Round));
  HideWarning();
  m_Body = &AddImage(*this, "Body", At({}, Vec2(88)), [this](Painter& painter, const Rect& rect) {
              PaintBomb(painter, rect, m_FuseFlicker);
            }).GetNode();
  m_RadialTimer = &AddImage(*m_Body, "radialTimer", Stretch(9), {});
  m_RadialTimer->fillMethod = FillMethod::Radial;
  m_RadialTimer->color = spriteGreen;
  AddImage(*m_Body, "Dial", Stretch(15), Solid(Iron, Painter::Round));
  m_TimerLabel = &kit::AddText(*m_Body, "timerLabel", Stretch(17), "", {40});

  // Here rather than on waking: a bomb under ice must follow the timer too.
  Observe<TimeInGameState>(EventList::InGame::ChangeTimerState, *this,
                           [this](TimeInGameState state) { OnChangeTimeState(state); });
  EventController::AddObserver(EventList::GamePlay::LEVEL_CONTINUE, *this, [this] { OnContinueGame(); });
}

void BoomComponent::OnChangeTimeState(TimeInGameState state) {
  m_IsActiveCountdown = m_IsTimerRunning = state == TimeInGameState::Running;
}

void BoomComponent::SetTimer(float seconds) {
  if (seconds < 0) return;
  m_Timer = seconds;
  Show();
}

void BoomComponent::StartCountDown(bool reset) {
  if (reset) m_TimerCount = 0;
  ResumeCountDown();
  HideWarning();
  m_RadialTimer->color = spriteGreen;
  Show();
}

void BoomComponent::Active() {
  ResumeCountDown();
  SetActive(true);
}

void BoomComponent::Deactivate() {
  PauseCountDown();
  SetActive(false);
}

void BoomComponent::ShowWarning() {
  HideWarning();
  SetActive(m_SpriteWarning, true);
  m_SpriteWarning->color.Edit()->a = 0;
  Tweens::Fade(*m_SpriteWarning, 1, 0.5f).SetLoops(Forever, LoopType::Yoyo).SetId("waning");
}

void BoomComponent::HideWarning() {
  Tweens::Kill(*m_SpriteWarning);
  SetActive(m_SpriteWarning, false);
}

void BoomComponent::Update() {
  if (!m_IsActiveCountdown || !m_IsTimerRunning) return;
  m_TimerCount += Time::Delta();
  // Only a counting bomb's fuse burns: a still one is painted once, and lets the level rest.
  m_FuseFlicker = std::sin(static_cast<float>(Time::Now()) * 20);
  Show();
  if (m_TimerCount > m_Timer) OnTimeExpired();
}

void BoomComponent::OnContinueGame() {
  m_TimerCount = std::max(m_TimerCount - GameConst::BonusContinueSeconds, 0.f);
  StartCountDown(false);
}

void BoomComponent::OnTimeExpired() {
  PauseCountDown();
  HideWarning();
  EventController::Notify(EventList::InGame::OnBoomExplode);
}

void BoomComponent::Show() {
  m_TimerLabel->text = std::to_string(static_cast<int>(std::ceil(std::max(SecondsLeft(), 0.f))));
  m_RadialTimer->fillAmount = m_Timer > 0 ? Clamp01(SecondsLeft() / m_Timer) : 0;
}

}  // namespace Vorn
