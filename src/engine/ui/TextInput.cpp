/*
 * Edits a label's text in place: the label holds the only copy, and changes go through SetText,
 * which signals them. Update reads the frame's input events while the field has the keyboard and
 * passes them to Type, SetText or EndEdit.
 */
#include "engine/ui/TextInput.h"

#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/base/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"

namespace Vorn {

TextInput::TextInput(Label& label) : m_Label(label) {
  AddImage(label, "Caret", Stretch(), Guard([this](Painter& painter, const Rect& rect) {
             if (!IsFocused() || std::fmod(Time::Real(), 1.0) > 0.6) return;
             const TextStyle& style = m_Label.style;
             const float width = std::min(painter.TextWidth(Text(), style.size), rect.Width());
             // The alignment counts halves of the spare width: text of 80 in a rectangle of 200
             // with alignment 1 ends at 60 + 80 = 140. Overlong text keeps its caret at the right
             // edge.
             const float end = rect.min.x + (rect.Width() - width) * static_cast<int>(style.align) / 2 + width;
             painter.Box(Rect::Around({end + 5, rect.Centre().y}, {5, style.size}), style.color, 2);
           }));
}

void TextInput::SetText(std::string text) {
  if (text == Text()) return;
  m_Label.text = std::move(text);
  onValueChanged.Emit(Text());
}

void TextInput::Focus() {
  Input::SetKeyboardFocus(this);
  m_FocusFrame = Time::FrameCount();
}

bool TextInput::IsFocused() const { return Input::HasKeyboardFocus(*this); }

void TextInput::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) Focus();
}

void TextInput::EndEdit() {
  if (!IsFocused()) return;
  // Given up before the signal, so a handler that leads back here finds no focus and onEndEdit is
  // not sent twice.
  Input::SetKeyboardFocus(nullptr);
  onEndEdit.Emit(Text());
}

void TextInput::Type(const std::string& typed) {
  // Works on whole code points rather than bytes. A validator edits the text itself, so its return
  // value is not needed; without one, control characters are dropped.
  std::u32string text = DecodeUtf8(Text());
  for (const char32_t character : DecodeUtf8(typed)) {
    int caret = static_cast<int>(text.size());
    if (validator)
      validator->Validate(text, caret, character);
    else if (character >= ' ')
      text += character;
  }
  SetText(EncodeUtf8(text));
}

void TextInput::Update() {
  for (const Input::Event& event : Input::Events()) {
    // Tested for each event, since an earlier one in the same frame may have ended the edit.
    if (!IsFocused()) return;
    if (const auto* typed = std::get_if<Input::TextTyped>(&event)) {
      Type(typed->text);
    } else if (const auto* key = std::get_if<Input::KeyPressed>(&event); key && key->isDown) {
      const std::u32string text = DecodeUtf8(Text());
      // On empty text the length wraps to the largest value, substr returns an empty string, and
      // SetText sees no change.
      if (key->key == "Backspace") SetText(EncodeUtf8(text.substr(0, text.size() - 1)));
      if (key->key == "Return" || key->key == "Escape") EndEdit();
    } else if (const auto* press = std::get_if<Input::PointerPressed>(&event); press && press->isDown) {
      // The press that gave focus may still be among this frame's events, so presses count from
      // the next frame on.
      if (Time::FrameCount() > m_FocusFrame && !GetNode().WorldRect().Contains(Screen::ToCanvas(press->pixel)))
        EndEdit();
    }
  }
}

}  // namespace Vorn
