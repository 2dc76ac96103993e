#pragma once
#include "engine/json/Archive.h"
#include "platform/NamedValues.h"

namespace Vorn {

/// Writes the values as the members of a JSON object. It cannot read.
struct NamedValuesJson {
  const NamedValues& values;

  void Fields(Archive& a) const {
    for (auto [name, value] : values) std::visit([&](auto& plain) { a(name, plain); }, value);
  }
};

}  // namespace Vorn
