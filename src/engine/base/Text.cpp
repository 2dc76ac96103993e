/*
 * Converts text between UTF-8 and code points and trims, splits, replaces and escapes it byte by
 * byte, in functions that share no state.
 */
#include "engine/base/Text.h"

#include <fmt/format.h>

#include <bit>
#include <cctype>

namespace Vorn {

std::u32string DecodeUtf8(std::string_view text) {
  // The smallest code that needs each length, to refuse overlong forms: C0 80 decodes to 0, which
  // is below 0x80.
  constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  std::u32string result;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    const int length = std::countl_one(lead);
    // The shift comes first and masks off the length bits: for E2 the length is 3, the mask 0x0F
    // and the code so far 2.
    char32_t code = lead & 0x7F >> length;
    int read = 1;
    // A byte that does not continue the sequence stays unread and begins the next character, so E2
    // 41 gives U+FFFD and then "A".
    for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read) code = code << 6 | (text[i++] & 0x3F);
    const bool isWhole = length == 0 || (length >= 2 && length <= 4 && read == length && code >= Smallest[length]);
    result += isWhole && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF) ? code : U'\uFFFD';
  }
  return result;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr unsigned Lead[] = {0, 0xC0, 0xE0, 0xF0};
  std::string result;
  for (const char32_t code : text) {
    // Each comparison adds 0 or 1. U+20AC passes two, so it becomes E2 82 AC.
    int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    result += static_cast<char>(Lead[trailing] | code >> 6 * trailing);
    while (trailing-- > 0) result += static_cast<char>(0x80 | (code >> 6 * trailing & 0x3F));
  }
  return result;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view Spaces = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(Spaces);
  // The result points into the caller's text and must not outlive it.
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(Spaces) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> items(1);
  for (const char c : text) {
    if (c == separator)
      items.emplace_back();
    else
      items.back() += c;
  }
  return items;
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  return result;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty `from` matches everywhere, and the loop would not end.
  if (from.empty()) return text;
  // The search goes on behind the inserted text, so "a" can be replaced by "aa".
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

std::string EscapeUrl(std::string_view text) {
  std::string result;
  for (const unsigned char c : text) {
    if ((c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~')
      result += static_cast<char>(c);
    else
      result += fmt::format("%{:02X}", c);
  }
  return result;
}

}  // namespace Vorn
