/*
 * Builds a tab with a gold face for selected and a blue one for not, starting out blue.
 */
#include "engine/ui/Label.h"
#include "kit/Palette.h"
#include "kit/Surfaces.h"
#include "kit/Text.h"
#include "liveops/leaderboard/views/ButtonTabLeaderboard.h"

namespace Vorn::FakeLeaderboard {

void ButtonTabLeaderboard::Build(const std::string& caption, const Placement& placement) {
  GetNode().Place(placement);
  // ActiveTab takes element 0 as the selected face, so the order matters.
  spStatusTab = {kit::Face(kit::Gold), kit::Face(kit::Blue)};
  imgTab = &GetNode().Add<Image>(spStatusTab[1]);
  btnTab = &GetNode().Add<Button>();
  kit::AddText(GetNode(), "Caption", Stretch(16, 8, 16, 4), caption, kit::Outlined(46));
}

}  // namespace Vorn::FakeLeaderboard
