#pragma once
#include <string>
#include <string_view>
#include <typeinfo>

namespace Vorn {

constexpr std::string_view WithoutScope(std::string_view name) {
  const auto colon = name.substr(0, name.find('<')).rfind(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

namespace detail {
/// What stands between "= " and "]" in the compiler's name for a function with one template argument.
constexpr std::string_view TemplateArgument(std::string_view function) {
  function.remove_suffix(1);
  return function.substr(function.find("= ") + 2);
}
}  // namespace detail

/// "Vorn::Button". The type need not be complete.
template <class T>
constexpr std::string_view FullTypeName() {
  constexpr auto name = detail::TemplateArgument(__PRETTY_FUNCTION__);
  return name;
}
/// "Button".
template <class T>
constexpr std::string_view TypeName() {
  return WithoutScope(FullTypeName<T>());
}

std::string FullTypeName(const std::type_info& type);
inline std::string TypeName(const std::type_info& type) { return std::string(WithoutScope(FullTypeName(type))); }

}  // namespace Vorn
