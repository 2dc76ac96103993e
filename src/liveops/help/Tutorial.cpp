/*
 * Reveals the effects one by one and ignores Hide until the last has popped in. Show stops an
 * earlier reveal first, since that one could otherwise set canDisable too soon.
 */
#include "liveops/help/Tutorial.h"

#include "core/util/TweenControl.h"
#include "engine/routine/Waits.h"

namespace Vorn {

void Tutorial::Show() {
  SetActive(true);
  canDisable = false;
  for (Node* effect : m_Effects) effect->SetActive(false);
  StopAllRoutines();
  StartRoutine(PopInEffects());
}

Routine Tutorial::PopInEffects() {
  constexpr float PopSeconds = 0.3f;
  for (Node* effect : m_Effects) {
    effect->SetActive(true);
    TweenControl::ScaleFromZero(*effect, PopSeconds, {.easeType = EaseType::OutBack});
    co_await Seconds(PopSeconds);
  }
  canDisable = true;
}

void Tutorial::Hide() {
  if (canDisable) BasePopup::Hide();
}

}  // namespace Vorn
