#pragma once
#include <clocale>
#include <cwctype>

#include "engine/ui/TextInput.h"

namespace Vorn {

/// A player's name: letters and digits of any script, at most 13.
class NameInputValidator : public TextInput::Validator {
 public:
  static constexpr std::size_t MaxLength = 13;

  char32_t Validate(std::u32string& text, int& /*caret*/, char32_t typed) const override {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (text.size() >= MaxLength || !(unicode ? iswalnum_l(typed, unicode) : std::iswalnum(typed))) return 0;
    text += typed;
    return typed;
  }
};

}  // namespace Vorn
