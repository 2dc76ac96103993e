/*
 * Lays out the warning as a spotlit balloon with the message below it; the label on the balloon
 * starts empty, because OnEnable writes the current count into it.
 */
#include "home/popups/PopupArt.h"
#include "kit/Palette.h"
#include "kit/Text.h"
#include "liveops/balloon_streak/EventWarningStreakBalloon.h"

namespace Vorn {

void EventWarningStreakBalloon::Build(const Placement& placement) {
  GetNode().Place(placement);
  Image& balloon = AddSpotlight(GetNode(), {0, 85}, 260, Emoji("🎈"));
  balloon.GetNode().scale = Vec3(1.3f);  // the glyph leaves more room around it than most
  m_TextCount =
      &kit::AddText(balloon.GetNode(), "m_TextCount", At({-6, 34}, {130, 110}), "", kit::Outlined(96, kit::Red));
  AddMessage(GetNode(), -190, "You will lose your win streak!");
}

}  // namespace Vorn
