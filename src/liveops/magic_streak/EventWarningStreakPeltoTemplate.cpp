/*
 * Builds the warning's picture, message and multiplier bar; the bar has to exist before
 * PlayDrain's routine first writes to it.
 */
#include "home/popups/PopupArt.h"
#include "liveops/magic_streak/EventWarningStreakPelto.h"
#include "liveops/magic_streak/views/CoefficientsBar.h"

namespace Vorn {

void EventWarningStreakPelto::Build(const Placement& placement) {
  GetNode().Place(placement);
  AddSpotlight(GetNode(), {0, 125}, 210, Emoji("🔮"));
  AddMessage(GetNode(), -60, "You will lose your Magic Streak multiplier!");
  coefficientMagicStreak = &GetNode().Instantiate<CoefficientsBar>(At({0, -200}, {740, 104}));
}

}  // namespace Vorn
