/*
 * Counts frames over windows of at least half a second and writes the average rate to a tag on its
 * own canvas. Build has to run before the overlay is enabled, because OnEnable and Update both go
 * through the label that it makes.
 */
#include "tools/console/FpsOverlay.h"

#include <fmt/format.h>

#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "kit/Gauges.h"

namespace Vorn {

void FpsOverlay::Build() {
  constexpr int AboveAll = 300;
  GetNode().SetActive(false);
  GetNode().Add<Canvas>(AboveAll);
  m_Text = &kit::AddTag(*this, "Rate", At({0, -30}, {200, 52}, Anchor::Top));
}

bool FpsOverlay::Toggle() {
  GetNode().SetActive(!GetNode().IsActiveSelf());
  return GetNode().IsActiveSelf();
}

void FpsOverlay::OnEnable() {
  Node& tag = *m_Text->GetNode().Parent();
  tag.anchorMin.Edit()->y = tag.anchorMax.Edit()->y = 1 - topOffset;
  m_CountingSince = Time::Real();
  m_Frames = 0;
}

void FpsOverlay::Update() {
  ++m_Frames;
  const double seconds = Time::Real() - m_CountingSince;
  if (seconds < 0.5) return;
  // Thirty-one frames in 0.5 seconds read as 62 FPS.
  m_Text->text = fmt::format("{:.0f} FPS", std::exchange(m_Frames, 0) / seconds);
  m_CountingSince = Time::Real();
}

}  // namespace Vorn
