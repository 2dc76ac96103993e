/*
 * Builds the settings popup in code: a framed panel with three switch rows above three wide link
 * buttons. Each row stacks an ON and an OFF face on a single button, and SetStateUI later leaves
 * one of the two showing. PopupSetting::Build keeps pointers to the rows and links but attaches no
 * click handlers.
 */
#include "home/popups/PopupSetting.h"
#include "kit/Text.h"

namespace Vorn {
namespace {
constexpr float RowWidth = kit::PopupFrame::ContentWidth;

/// `side` is 1 with the knob on the right, -1 with it on the left.
Node& AddSwitchFace(Node& button, const std::string& caption, const kit::Tone& tone, float side) {
  // The offsets suit a button of 232 by 90. With `side` at 1 the caption spans -101 to 9 and the
  // knob 17 to 119, so the knob sticks out 3 past the end and 6 above and below.
  Node& face = AddImage(button, caption, Stretch(), kit::Pill({tone.lip, tone.bottom}, tone.edge));
  kit::AddText(face, "Caption", At({-side * 46, 0}, {110, 60}), caption, kit::Outlined(38, tone));
  AddImage(face, "Knob", At({side * 68, 0}, {102, 102}), kit::Pill({White, kit::Sand}, tone.edge));
  return face;
}

Button& AddLink(Node& panel, std::string name, float y, const kit::Tone& tone, std::string icon, std::string caption) {
  Button& button = kit::AddButton(panel, std::move(name), At({0, y}, {RowWidth, 124}), tone, std::move(caption));
  kit::CaptionOf(button).GetNode().Place(Stretch(130, 14, 60, 0));
  AddImage(button, "Icon", At({80, 6}, {72, 72}, Anchor::Left), Emoji(std::move(icon)));
  return button;
}
}  // namespace

void ToggleSetting::Build(std::string buttonName, float y, std::string icon, std::string caption) {
  GetNode().Place(At({0, y}, {RowWidth, 148}));
  GetNode().Add<Image>(kit::Well());
  AddImage(*this, "Icon", At({80, -2}, {112, 112}, Anchor::Left),
           kit::Layers({kit::Pill(White, kit::Cream.lip, 3), kit::Scaled(Emoji(std::move(icon)), 0.66f)}));
  kit::AddText(*this, "Caption", Stretch(160, 0, 280, 4), std::move(caption), kit::Ink(56).Aligned(Align::Left));
  // The button gets an empty sprite because the two faces cover it. Both faces are added switched
  // on, so SetStateUI has to run before the row is seen.
  btn = &kit::AddSpriteButton(*this, std::move(buttonName), At({-142, -2}, {232, 90}, Anchor::Right), {});
  m_ToggleOn = &AddSwitchFace(*btn, "ON", kit::Green, 1);
  m_ToggleOff = &AddSwitchFace(*btn, "OFF", kit::Bronze, -1);
}

void PopupSetting::Build() {
  Node& panel = *BuildFrame({"Settings", kit::Blue, 1160}).panel;
  // Rows are 148 high and 168 apart, links 124 high and 144 apart, so both leave gaps of 20.
  m_ToggleSound = &panel.Instantiate<ToggleSetting>("m_ToggleSound", 385, "🔊", "Sound");
  m_ToggleMusic = &panel.Instantiate<ToggleSetting>("m_ToggleMusic", 217, "🎵", "Music");
  m_ToggleVibrate = &panel.Instantiate<ToggleSetting>("m_ToggleVibrate", 49, "📳", "Vibration");
  m_BtnFeedback = &AddLink(panel, "m_BtnFeedback", -132, kit::Green, "💌", "Feedback");
  m_BtnRestore = &AddLink(panel, "m_BtnRestore", -276, kit::Blue, "🛍️", "Restore Purchases");
  m_BtnPrivacy = &AddLink(panel, "m_BtnPrivacy", -420, kit::Blue, "🔒", "Privacy Policy");
}

}  // namespace Vorn
