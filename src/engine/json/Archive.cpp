/*
 * Walks a JSON tree with a visitor, where the same calls read or write depending on the archive's
 * direction. Each Archive refers to one node of a tree owned by Read, ReadStored or Write, and
 * Member and Element make short-lived archives for the nodes below. Problems found while reading
 * become JsonErrors that carry the path. With a Skipped list, Attempt catches them and lists them
 * instead.
 */
#include "engine/json/Archive.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <utility>

namespace Vorn {
namespace {
using Json = nlohmann::ordered_json;
// Deeper text is hostile: copying or printing it would overflow the stack.
constexpr int MostDepth = 64;
}  // namespace

namespace {
Json Parse(std::string_view text) {
  Json json;
  try {
    // The callback runs during parsing, so the limit stops deep text before its whole tree is
    // built. JsonError is not a Json::exception and passes the catch below.
    json = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
      if (depth > MostDepth) throw JsonError("malformed JSON: nested too deeply");
      return true;
    });
  } catch (const Json::exception& error) {
    const std::string_view reason = error.what();
    // Cuts the library's "[json.exception...]" prefix. Without a bracket, npos + 1 wraps to 0 and
    // the whole reason is kept.
    throw JsonError(fmt::format("malformed JSON:{}", reason.substr(reason.find(']') + 1)));
  }
  return json;
}
}  // namespace

void Archive::Read(std::string_view text, JsonStyle style, const Visitor& visit) {
  Json json = Parse(text);
  Archive archive(json, {}, true, style, nullptr);
  visit(archive);
}

Skipped Archive::ReadStored(std::string_view text, const Visitor& visit) {
  Json json = Parse(text);
  Skipped skipped;
  Archive archive(json, {}, true, JsonStyle::Record, &skipped);
  visit(archive);
  return skipped;
}

std::string Archive::Write(JsonStyle style, const Visitor& visit) {
  Json json;
  Archive archive(json, {}, false, style, nullptr);
  visit(archive);
  // Invalid UTF-8 is written as the replacement character; the default handler would throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Archive::PathOf(const std::string& name) const {
  return m_Path.empty() || name.empty() ? m_Path + name : m_Path + '.' + name;
}

// Does nothing when writing, so callers may run the same checks in both directions.
void Archive::Check(bool holds, const std::string& name, const std::string& problem) const {
  if (holds || !IsReading()) return;
  const std::string path = PathOf(name);
  throw JsonError(fmt::format("{} {}", path.empty() ? "the document" : path, problem));
}

bool Archive::IsText() const { return m_Json.is_string(); }

template <class T>
void Archive::Plain(T& value, bool isRightType, const char* expected) {
  Check(isRightType, {}, expected);
  if (IsReading())
    m_Json.get_to(value);
  else
    m_Json = value;
}

void Archive::Value(bool& value) { Plain(value, m_Json.is_boolean(), "must be true or false"); }
void Archive::Value(double& value) { Plain(value, m_Json.is_number(), "must be a number"); }
void Archive::Value(std::string& value) { Plain(value, m_Json.is_string(), "must be a text"); }

void Archive::Value(std::int64_t& value) {
  // The parser keeps non-negative whole numbers as unsigned, and 9223372036854775808 would turn
  // negative when read as signed.
  Check(!m_Json.is_number_unsigned() || std::in_range<std::int64_t>(m_Json.get<std::uint64_t>()), {},
        "is out of range");
  Plain(value, m_Json.is_number_integer(), "must be a whole number");
}

void Archive::Value(int& value) {
  std::int64_t wide = value;
  Value(wide);
  Check(std::in_range<int>(wide), {}, "is out of range");
  if (IsReading()) value = static_cast<int>(wide);
}

void Archive::Value(float& value) {
  // By way of its shortest text, so that 0.1f is written as 0.1.
  double wide = ParseNumber<double>(fmt::to_string(value)).value_or(0);
  Value(wide);
  if (IsReading()) value = static_cast<float>(wide);
}

void Archive::Value(Color& value) {
  // The swap puts red first in the text. On reading, "FF8A14" becomes "FF8A14FF": the upper 24
  // bits give the colour FF8A14 and the low byte 255 gives alpha 1.
  std::string text = fmt::format("{:08X}", __builtin_bswap32(value.Packed()));
  Value(text);
  if (!IsReading()) return;
  if (text.size() == 6) text += "FF";
  Check(text.size() == 8 && text.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos, {},
        "must be a colour such as \"FF8A14\"");
  const auto rgba = static_cast<std::uint32_t>(std::stoul(text, nullptr, 16));
  value = Hex(rgba >> 8, (rgba & 255) / 255.f);
}

void Archive::Object(const Visitor& visit, bool hasFixedMembers) {
  Check(m_Json.is_object(), {}, "must be an object");
  // Makes a record or map without members come out as {} and not as null.
  if (!IsReading()) m_Json = Json::object();
  visit(*this);
  if (!IsReading() || !hasFixedMembers) return;
  // Has to follow the visit, which fills m_KnownMembers. A leftover name is listed when lenient,
  // refused in Content style, and otherwise ignored.
  for (const std::string& name : MemberNames()) {
    if (m_KnownMembers.contains(name)) continue;
    if (IsLenient())
      Skip(name, "is not a member that this build knows, and is skipped");
    else
      Check(m_Style != JsonStyle::Content, name, "is not a known field");
  }
}

std::vector<std::string> Archive::MemberNames() const {
  std::vector<std::string> names;
  for (const auto& member : m_Json.items()) names.push_back(member.key());
  return names;
}

void Archive::Known(const std::string& name) {
  if (m_Style == JsonStyle::Content || IsLenient()) m_KnownMembers.insert(name);
}

bool Archive::Member(const std::string& name, const Visitor& visit) {
  if (IsReading()) {
    Known(name);
    // Asks contains first, because operator[] would add a missing name to the tree. Null counts as
    // missing, so an empty optional, written as null, is not visited when read back.
    if (!m_Json.contains(name) || m_Json[name].is_null()) return false;
  }
  // When writing, operator[] creates the member. The path is left empty there, since no check can
  // fail and need it.
  Archive member(m_Json[name], IsReading() ? PathOf(name) : "", m_IsReading, m_Style, m_Skipped);
  visit(member);
  return true;
}

void Archive::Skip(const std::string& name, const std::string& why) const {
  m_Skipped->push_back(fmt::format("{} {}", PathOf(name), why));
}

bool Archive::Attempt(const Visitor& visit, const char* consequence) {
  if (!IsLenient()) {
    visit(*this);
    return true;
  }
  // The innermost attempt catches the error, so one bad field costs that field and not the record
  // around it. Other exceptions pass through.
  try {
    visit(*this);
    return true;
  } catch (const JsonError& error) {
    m_Skipped->push_back(fmt::format("{}; {}", error.what(), consequence));
    return false;
  }
}

// When writing, the list is filled with nulls up front, so that Element can reach each slot by
// index. When reading, the size found is returned, and the caller must keep its indices below it.
std::size_t Archive::BeginArray(std::size_t sizeToWrite) {
  Check(m_Json.is_array(), {}, "must be a list");
  if (!IsReading()) m_Json = Json::array_t(sizeToWrite);
  return m_Json.size();
}

bool Archive::Element(std::size_t index, const Visitor& visit) {
  Archive element(m_Json[index], IsReading() ? fmt::format("{}[{}]", m_Path, index) : "", m_IsReading, m_Style,
                  m_Skipped);
  return element.Attempt(visit, "the element is skipped");
}

}  // namespace Vorn
