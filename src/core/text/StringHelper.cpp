/*
 * Holds text helpers that cut marked spans, cache number texts, compare versions and write vectors
 * out. Both span functions rest on FindSpan, and version comparison on ParseVersion, which throws
 * on text it does not accept.
 */
#include "core/text/StringHelper.h"

#include <map>

#include "engine/base/RunStatic.h"
#include "engine/base/Text.h"
#include "engine/log/Log.h"

namespace Vorn {
namespace {
struct NumberTexts {
  std::map<int, std::string> byNumber;
};
// Half open: `from` is the first character after the start marker, `to` the first of the end
// marker.
struct Span {
  std::size_t from, to;
};

/// What lies between the markers.
std::optional<Span> FindSpan(std::string_view text, std::string_view start, std::string_view end) {
  const std::size_t opening = text.find(start);
  if (opening == std::string_view::npos) return std::nullopt;
  // The search for the end begins after the start marker, so two equal markers do not match the
  // same place.
  const Span span{opening + start.size(), end.empty() ? text.size() : text.find(end, opening + start.size())};
  return span.to == std::string_view::npos ? std::nullopt : std::optional(span);
}

std::vector<int> ParseVersion(std::string_view text) {
  std::vector<int> numbers;
  // A piece that is not a number becomes -1, which the range check below refuses along with
  // negative numbers.
  for (const std::string& item : Split(text, '.')) numbers.push_back(ParseNumber<int>(item).value_or(-1));
  // The count is tested first because min needs at least one element.
  if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0)
    throw std::invalid_argument(fmt::format("\"{}\" is not a version", text));
  return numbers;
}
}  // namespace

const std::string& StringHelper::GetNumber(int number) {
  // The map's nodes do not move when others are added, so references handed out earlier stay
  // valid.
  std::string& text = RunStatic<NumberTexts>().byNumber[number];
  if (text.empty()) text = std::to_string(number);
  return text;
}

std::string StringHelper::RemoveBetweenString(std::string text, std::string_view start, std::string_view end) {
  // In "ab(cd)e" the span is 3 to 5, so 4 characters go from position 2 and "abe" is left. Without
  // both markers the text comes back unchanged.
  if (const auto span = FindSpan(text, start, end); span && span->to > span->from)
    text.erase(span->from - start.size(), start.size() + span->to - span->from + end.size());
  return text;
}

std::string StringHelper::GetBetweenString(const std::string& text, std::string_view start, std::string_view end,
                                           bool includeMarkers) {
  const auto span = FindSpan(text, start, end);
  if (!span) return {};
  const std::string inside = text.substr(span->from, span->to - span->from);
  return includeMarkers ? fmt::format("{}{}{}", start, inside, end) : inside;
}

std::strong_ordering CompareVersion::Compare(std::string_view version, std::string_view other) {
  // Vectors compare number by number, so 1.10 is above 1.9, and when one is the start of the other
  // the shorter is lower.
  return ParseVersion(version) <=> ParseVersion(other);
}

void LogHelper::Log(float x, float y, std::string_view label) {
  Vorn::Log::Info("{}", label);
  Vorn::Log::Info("x: {}", x);
  Vorn::Log::Info("y: {}", y);
}

std::string LogHelper::Log(Vec2 vector) { return fmt::format("({}, {})", vector.x, vector.y); }
std::string LogHelper::Log(Vec3 vector) { return fmt::format("({}, {}, {})", vector.x, vector.y, vector.z); }

}  // namespace Vorn
