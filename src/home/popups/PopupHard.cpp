/*
 * Builds the hard level banner as a small rig and replays its entrance at each Show.
 */
#include "home/popups/PopupHard.h"

#include "kit/Text.h"

namespace Vorn {

void PopupHard::Build() {
  blackPanel = &kit::AddDimmer(*this);
  mainPanel = &GetNode().AddChild("mainPanel", Stretch());
  const auto build = [](Node& root) {
    AddImage(root, "Rays", At({0, 170}, {900, 900}), kit::Sunburst(kit::Purple.top));
    AddImage(root, "Flame", At({0, 200}, {260, 260}), Emoji("🔥"));
    Node& ribbon = AddImage(root, "Ribbon", At({0, -30}, {760, 190}), kit::Ribbon(kit::Purple));
    kit::AddText(ribbon, "Title", Stretch(40, 24, 40, 0), "Hard Level", kit::Outlined(104, kit::Purple));
  };
  // The names have to match the nodes made in the builder above. The ribbon shrinks from 2.4 to
  // full size by 0.5, the flame grows from 0.3 to 0.7, then swings to 9 and -7 and rests at 0 as
  // the clip ends at 1.2.
  const RigClip slam{1.2f,
                     {{"Ribbon", Channel::Scale, {{0, 2.4f}, {0.5f, 1, Ease::OutBounce}}},
                      {"Flame", Channel::Scale, {{0.3f, 0}, {0.7f, 1, Ease::OutBack}}},
                      {"Flame", Channel::Turn, {{0.6f, 0}, {0.8f, 9}, {1, -7}, {1.2f, 0}}}}};
  skeletonGraphic = &AddRig(*mainPanel, "skeletonGraphic", {}, {build, {{"animation", slam}}});
  // Added last and stretched over everything, so it takes a tap anywhere.
  btnClose = btnPanelHard = &GetNode().AddChild("btnPanelHard", Stretch()).Add<Button>();
}

void PopupHard::Show() {
  BasePopup::Show();
  skeletonGraphic->Play("animation");
}

}  // namespace Vorn
