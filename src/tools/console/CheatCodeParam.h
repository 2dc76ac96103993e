#pragma once
#include <any>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "engine/base/Math.h"
#include "engine/base/Text.h"

namespace Vorn {

enum class CheatCodeType { Button, ButtonWithInputText, ButtonWithDropdown };

/// What a tester typed will not do. It stops the row's action, and goes to the log as an error.
struct CheatInputError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct InputParam {
  std::string value, label;
};

struct DropdownParam {
  int value = 0;
  std::vector<std::string> options;
  bool isShowOption = false;
  Rect dropdownRect;  ///< where its button was drawn last, in pixels of the row list

  std::string selected() const { return value >= 0 && value < std::ssize(options) ? options[value] : ""; }
};

/// One row of the console.
struct CheatCodeParam {
  using Action = std::function<void(CheatCodeParam&)>;

  CheatCodeType type = CheatCodeType::Button;
  std::string buttonText;  ///< also its identity, which its action may change
  Action action;
  std::vector<InputParam> inputParams;
  DropdownParam dropdownParam;
  std::vector<std::any> extraParameters;

  /// The first input. Throws CheatInputError unless it is a finite number of that type, from `least` to `most`.
  template <class T>
  T Number(T least = std::numeric_limits<T>::lowest(), T most = std::numeric_limits<T>::max()) const {
    const std::string& text = inputParams.at(0).value;
    const auto number = ParseNumber<T>(text);
    if (!number || !std::isfinite(*number) || *number < least || *number > most)
      throw CheatInputError("\"" + text + "\" is not a valid number here");
    return *number;
  }
};

inline const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace Vorn
