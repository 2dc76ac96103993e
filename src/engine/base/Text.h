#pragma once
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn {

/// Bytes that are not valid UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

std::string_view Trim(std::string_view text);
/// Keeps empty items: "a,,b" gives three.
std::vector<std::string> Split(std::string_view text, char separator);
/// ASCII letters only.
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// Percent-escapes everything but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

/// Nothing unless the whole text, spaces around it aside, is a number that fits T.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace Vorn
