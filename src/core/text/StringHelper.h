#pragma once
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace Vorn {

namespace StringHelper {
/// Each number's text is made once a run.
const std::string& GetNumber(int number);
/// Removes the first marked span with its markers, unless it is empty.
std::string RemoveBetweenString(std::string text, std::string_view start, std::string_view end);
inline std::string RemoveBetweenParenthesis(std::string text) { return RemoveBetweenString(std::move(text), "(", ")"); }
/// Empty when a marker is missing. An empty `end` means the end of the text.
std::string GetBetweenString(const std::string& text, std::string_view start, std::string_view end,
                             bool includeMarkers = false);
}  // namespace StringHelper

/// Versions have two to four numbers, and 1.2 is lower than 1.2.0. Any other text throws.
namespace CompareVersion {
std::strong_ordering Compare(std::string_view version, std::string_view other);
inline bool IsHigher(std::string_view version, std::string_view other) { return Compare(version, other) > 0; }
inline bool IsLower(std::string_view version, std::string_view other) { return Compare(version, other) < 0; }
inline bool IsEqual(std::string_view version, std::string_view other) { return Compare(version, other) == 0; }
inline bool IsHigherOrEqual(std::string_view version, std::string_view other) { return Compare(version, other) >= 0; }
inline bool IsLowerOrEqual(std::string_view version, std::string_view other) { return Compare(version, other) <= 0; }
}  // namespace CompareVersion

namespace LogHelper {
/// Three log lines: the label, x and y.
void Log(float x, float y, std::string_view label);
inline void Log(Vec2 vector, std::string_view label) { Log(vector.x, vector.y, label); }
/// "(1, 2)".
std::string Log(Vec2 vector);
std::string Log(Vec3 vector);
}  // namespace LogHelper

}  // namespace Vorn
