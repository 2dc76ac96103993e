#pragma once
#include "kit/LocalizationWrapper.h"

namespace Vorn::kit {

/// A label of the game's interface. A text given here is a term to translate; one left empty is written by its view.
inline Label& AddText(Node& parent, std::string name, const Placement& placement, std::string term,
                      const TextStyle& style) {
  Label& label = AddLabel(parent, std::move(name), placement, {}, style);
  if (!term.empty()) LocalizationWrapper::Translation(label, std::move(term));
  return label;
}

}  // namespace Vorn::kit
