/*
 * Supplies the editor's panels with button tones derived from the block colours, and with
 * captioned input fields.
 */
#include "tools/editor/EditorLayout.h"

#include "board/look/BoardLook.h"
#include "kit/Text.h"

namespace Vorn::EditorLayout {

kit::Tone ToneOf(Colors color) {
  const Color base = BoardLook::BlockMaterial(color).color;
  // Four shades from light to dark, all taken from the block's material, so a button matches its
  // blocks.
  return {base.Lighter(0.2f), base, base.Darker(0.25f), base.Darker(0.55f)};
}

TextInput& AddField(Node& parent, std::string name, Vec2 position, std::string caption, std::string text) {
  Node& field = AddImage(parent, std::move(name), At(position, {216, 84}), kit::Pill(kit::Cream.bottom, kit::Navy));
  kit::AddText(field, "Caption", Stretch(22, 0, 100, 0), std::move(caption), kit::Ink(28).Colored(kit::Cream.edge));
  // The text label is made first, because the input is built around it.
  return field.Add<TextInput>(kit::AddText(field, "Text", Stretch(118, 0, 16, 0), std::move(text), kit::Ink(46)));
}

}  // namespace Vorn::EditorLayout
