#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/TypeName.h"

namespace Vorn {
namespace detail {
/// Empty for a value that has no enumerator, which the compiler spells as a cast.
template <auto Value>
constexpr std::string_view EnumeratorName() {
  constexpr auto name = TemplateArgument(__PRETTY_FUNCTION__);
  return name.back() >= '0' && name.find_last_not_of("0123456789") == name.rfind(')') ? "" : WithoutScope(name);
}

template <class E, int... Values>
auto ListEnumerators(std::integer_sequence<int, Values...>) {
  std::vector<std::pair<E, std::string_view>> entries{
      {static_cast<E>(Values), EnumeratorName<static_cast<E>(Values)>()}...,
      {static_cast<E>(9999), EnumeratorName<static_cast<E>(9999)>()}};
  std::erase_if(entries, [](const auto& entry) { return entry.second.empty(); });
  return entries;
}
}  // namespace detail

/// The enumerators of an `enum class` with their names. Sees the values 0 to 39, and 9999 ("none" in designer data).
template <class E>
const auto& Enumerators() {
  static const auto entries = detail::ListEnumerators<E>(std::make_integer_sequence<int, 40>());
  return entries;
}

/// The enumerator's name, or its number when it has none.
template <class E>
std::string EnumName(E value) {
  for (const auto& [enumerator, name] : Enumerators<E>())
    if (enumerator == value) return std::string(name);
  return std::to_string(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view text) {
  for (const auto& [enumerator, name] : Enumerators<E>())
    if (name == text) return enumerator;
  return std::nullopt;
}

}  // namespace Vorn
