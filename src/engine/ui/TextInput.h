#pragma once
#include "engine/base/Signal.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace Vorn {

/// One line of text, edited at its end. A tap gives it the keyboard; Return, Escape or a tap elsewhere takes it away.
class TextInput : public Control {
 public:
  /// Decides on each typed character.
  struct Validator {
    virtual ~Validator() = default;
    /// Adds the character to `text` and returns it, or refuses it and returns 0.
    virtual char32_t Validate(std::u32string& text, int& caret, char32_t typed) const = 0;
  };

  explicit TextInput(Label& label);

  std::shared_ptr<const Validator> validator;
  Signal<const std::string&> onValueChanged, onEndEdit;

  const std::string& Text() const { return m_Label.text; }
  void SetText(std::string text);
  void Focus();
  bool IsFocused() const;

  void Update() override;
  void OnDisable() override { EndEdit(); }
  void OnPointerClick(const PointerEvent&) override;

 private:
  void Type(const std::string& typed);
  void EndEdit();

  Label& m_Label;
  long m_FocusFrame = 0;
};

}  // namespace Vorn
