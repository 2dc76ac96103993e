/*
 * Builds the hard-level plate and registers, on one UIModeChange, what a popup's frame swaps
 * between its usual and its hard look.
 */
#include "home/level_end/HardLook.h"

#include "kit/Text.h"

namespace Vorn {

Node& AddHardTag(Node& parent, Vec2 position, Vec2 anchor) {
  Node& tag = AddImage(parent, "HardTag", At(position, {270, 68}, anchor),
                       kit::Pill({kit::Red.top, kit::Red.bottom}, kit::Red.edge));
  kit::AddText(tag, "Caption", Stretch(20, 0, 20, 0), "🔥 Hard", kit::Outlined(42, kit::Red));
  return tag;
}

UIModeChange& AddHardLook(const kit::PopupFrame& frame, const kit::Tone& usual) {
  auto& mode = frame.panel->Add<UIModeChange>();
  // The plate is active in hard mode only; in the swaps below, the usual look comes first and the
  // hard one second.
  mode.objectChangeActives = {{&AddHardTag(*frame.panel, {0, -88}, Anchor::Top), true}};
  mode.objectChangeSprites = {{frame.frame, kit::Panel(usual), kit::Panel(kit::Purple)},
                              {frame.ribbon, kit::Ribbon(usual), kit::Ribbon(kit::Purple)}};
  // The hard style reuses the title's own size, so a change of mode alters the colours and not the
  // lettering's size.
  mode.textChangeMats = {{frame.title, frame.title->style, kit::Outlined(frame.title->style.size, kit::Purple)}};
  return mode;
}

}  // namespace Vorn
