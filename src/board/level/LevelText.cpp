/*
 * Writes a level as JSON with one block, door or grid row to a line. Lines turns each record into
 * JSON, takes out the members that equal their defaults, and prints the rest through OneLine.
 */
#include "board/level/LevelText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Vorn {
namespace {
using Json = nlohmann::ordered_json;

template <class T>
Json JsonOf(const T& record) {
  return Json::parse(ToJson(record, JsonStyle::Content));
}

/// Takes out the members that reading would fill in by itself, except those named.
void OmitDefaults(Json& record, const Json& defaults, const std::set<std::string>& kept = {}) {
  // Walks the defaults and not the record, which loses members on the way. A block whose only
  // special value is an iceCount of 3 keeps just "special": {"iceCount": 3}.
  for (const auto& [name, value] : defaults.items()) {
    if (kept.contains(name)) continue;
    if (record[name] == value)
      record.erase(name);
    else if (value.is_object())
      OmitDefaults(record[name], value);
  }
}

std::string OneLine(const Json& json) {
  if (!json.is_structured()) return json.dump();
  std::vector<std::string> parts;
  // items() names array elements by their index, so the name is printed for objects only.
  for (const auto& [name, value] : json.items())
    parts.push_back((json.is_object() ? '"' + name + "\": " : "") + OneLine(value));
  const std::string inside = fmt::format("{}", fmt::join(parts, ", "));
  return json.is_object() ? '{' + inside + '}' : '[' + inside + ']';
}

template <class T>
std::string Lines(const std::vector<T>& records, const std::set<std::string>& kept = {}) {
  std::vector<std::string> lines;
  for (const T& record : records) {
    Json json = JsonOf(record);
    // Grid rows are strings, with no members to take out.
    if (json.is_object()) OmitDefaults(json, JsonOf(T{}), kept);
    lines.push_back("\n    " + OneLine(json));
  }
  return fmt::format("[{}]", fmt::join(lines, ","));
}
}  // namespace

std::string LevelText(const LevelSO& level) {
  return fmt::format(R"({{
  "level": {}, "time": {}, "isHardLevel": {},
  "grid": {{"row": {}, "col": {}, "strGrid": {}}},
  "blocks": {},
  "doors": {}
}}
)",
                     level.level, level.time, level.isHardLevel, level.grid.row, level.grid.col,
                     Lines(level.grid.strGrid),
                     Lines(level.blocks, {"tileCount", "position", "direction", "shapeType"}),
                     Lines(level.doors, {"position", "direction"}));
}

}  // namespace Vorn
