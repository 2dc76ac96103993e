#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/EnumName.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"

namespace Vorn {

/// Says which field is wrong, and how.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class JsonStyle {
  Record,   ///< saved data and replies: enumerations as numbers; unknown members are ignored
  Content,  ///< designer data: enumerations by name; an unknown member is a typo, and refused
};

/// What a lenient reading left out of a stored record, one line for each thing, naming its member.
using Skipped = std::vector<std::string>;

/// Reads or writes one JSON value. A record lists its members once, for both directions:
///   void Fields(Archive& a) { a("level", level); a.Check(level >= 1, "level", "must be at least 1"); }
class Archive {
 public:
  using Visitor = std::function<void(Archive&)>;
  /// These throw JsonError.
  static void Read(std::string_view text, JsonStyle style, const Visitor& visit);
  /// A record stored by this or another build, in the Record style. Whatever this build does not know, or cannot
  /// read, is left out and listed: an unknown member, key or list element is skipped, and a member of the wrong
  /// type or range keeps its default. Throws JsonError only when the text is not JSON or the record not an object.
  static Skipped ReadStored(std::string_view text, const Visitor& visit);
  static std::string Write(JsonStyle style, const Visitor& visit);

  bool IsReading() const { return m_IsReading; }

  /// A member that keeps its default when it is missing or null.
  template <class T>
  void operator()(const std::string& name, T& value) {
    Member(name, [&](Archive& member) { member.ValueOrDefault(value); });
  }
  template <class T>
  void Required(const std::string& name, T& value) {
    Check(Member(name, [&](Archive& member) { member.ValueOrDefault(value); }), name, "is missing");
  }
  /// Written, and ignored when read back.
  template <class F>
  void Computed(const std::string& name, F compute) {
    if (IsReading()) return Known(name);
    auto value = compute();
    (*this)(name, value);
  }
  /// When reading, refuses the data unless the rule holds.
  void Check(bool holds, const std::string& name, const std::string& problem) const;

  void Value(bool& value);
  void Value(std::int64_t& value);
  void Value(int& value);
  void Value(double& value);
  void Value(float& value);
  void Value(std::string& value);
  /// "RRGGBB" or "RRGGBBAA".
  void Value(Color& value);

  template <class T>
    requires requires(T record, Archive archive) { record.Fields(archive); }
  void Value(T& record) {
    Object([&](Archive& self) { record.Fields(self); }, true);
  }

  /// A type that is stored as a text.
  template <class T>
    requires requires(T value) { value = *T::Parse(value.ToString()); }
  void Value(T& value) {
    std::string text = value.ToString();
    Value(text);
    if (!IsReading()) return;
    const auto parsed = T::Parse(text);
    Check(parsed.has_value(), {}, "cannot be read: " + text);
    value = *parsed;
  }

  template <class E>
    requires std::is_enum_v<E>
  void Value(E& value) {
    if (IsReading() ? IsText() : m_Style == JsonStyle::Content) {
      std::string name = EnumName(value);
      Value(name);
      if (IsReading()) value = FromKey<E>(name);
    } else {
      int number = static_cast<int>(value);
      Value(number);
      if (IsReading()) value = FromKey<E>(EnumName(static_cast<E>(number)));
    }
  }

  template <class T>
  void Value(std::optional<T>& value) {
    if (IsReading()) value.emplace();
    if (value) Value(*value);
  }

  template <class T>
  void Value(std::vector<T>& items) {
    const std::size_t count = BeginArray(items.size());
    if (IsReading()) items = std::vector<T>(count);
    std::vector<std::size_t> skipped;
    for (std::size_t i = 0; i < count; ++i) {
      bool isRead = true;
      if constexpr (std::is_same_v<T, bool>) {
        bool flag = items[i];  // a vector of bool has no references to give
        isRead = Element(i, [&](Archive& element) { element.Value(flag); });
        if (IsReading()) items[i] = flag;
      } else {
        isRead = Element(i, [&](Archive& element) { element.Value(items[i]); });
      }
      if (!isRead) skipped.push_back(i);
    }
    for (auto i = skipped.rbegin(); i != skipped.rend(); ++i)
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(*i));
  }

  template <glm::length_t N, class T>
  void Value(glm::vec<N, T>& vector) {
    Check(BeginArray(N) == N, {}, "must have " + std::to_string(N) + " numbers");
    for (int i = 0; i < N; ++i) Element(i, [&](Archive& element) { element.Value(vector[i]); });
  }

  /// Keys may be texts, whole numbers or enumerations, which go by name.
  template <class K, class V>
  void Value(std::map<K, V>& map) {
    Object(
        [&](Archive& self) {
          if (IsReading()) {
            map.clear();
            for (const std::string& name : MemberNames()) {
              if (auto key = IsLenient() ? ParseKey<K>(name) : FromKey<K>(name))
                self(name, map[*key]);
              else
                self.Skip(name, "is not a key that this build knows, and is skipped");
            }
          } else {
            for (auto& [key, value] : map) self(ToKey(key), value);
          }
        },
        false);
  }

 private:
  Archive(nlohmann::ordered_json& json, std::string path, bool isReading, JsonStyle style, Skipped* skipped)
      : m_Json(json), m_Path(std::move(path)), m_IsReading(isReading), m_Style(style), m_Skipped(skipped) {}

  bool IsLenient() const { return m_Skipped != nullptr; }
  /// Reads the value; when lenient, one that cannot be read is listed and keeps what it held before.
  template <class T>
  void ValueOrDefault(T& value) {
    if constexpr (std::is_copy_assignable_v<T>) {
      if (!IsLenient()) return Value(value);
      T fallback = value;
      if (!Attempt([&](Archive& self) { self.Value(value); }, "it keeps its default")) value = std::move(fallback);
    } else {
      Value(value);
    }
  }

  template <class K>
  static std::string ToKey(const K& key) {
    if constexpr (std::is_enum_v<K>)
      return EnumName(key);
    else if constexpr (std::is_integral_v<K>)
      return std::to_string(key);
    else
      return key;
  }
  template <class K>
  static std::optional<K> ParseKey(const std::string& text) {
    if constexpr (std::is_enum_v<K>)
      return ParseEnum<K>(text);
    else if constexpr (std::is_integral_v<K>)
      return ParseNumber<K>(text);
    else
      return text;
  }
  template <class K>
  K FromKey(const std::string& text) const {
    const std::optional<K> key = ParseKey<K>(text);
    Check(key.has_value(), {}, "has the unknown value \"" + text + "\"");
    return *key;
  }

  std::string PathOf(const std::string& name) const;
  bool IsText() const;
  void Object(const Visitor& visit, bool hasFixedMembers);
  std::vector<std::string> MemberNames() const;
  bool Member(const std::string& name, const Visitor& visit);
  void Known(const std::string& name);
  /// Lists a member that is left out.
  void Skip(const std::string& name, const std::string& why) const;
  /// False when lenient and the visit failed, which is then listed with the consequence.
  bool Attempt(const Visitor& visit, const char* consequence);
  std::size_t BeginArray(std::size_t sizeToWrite);
  /// False when the element was skipped.
  bool Element(std::size_t index, const Visitor& visit);
  template <class T>
  void Plain(T& value, bool isRightType, const char* expected);

  nlohmann::ordered_json& m_Json;
  std::string m_Path;
  bool m_IsReading;
  JsonStyle m_Style;
  Skipped* m_Skipped;  ///< set while reading leniently
  std::set<std::string> m_KnownMembers;
};

template <class T>
std::string ToJson(const T& value, JsonStyle style = JsonStyle::Record) {
  // Writing changes nothing; Fields is not const only because it also reads.
  return Archive::Write(style, [&](Archive& archive) { archive.Value(const_cast<T&>(value)); });
}

/// Throws JsonError.
template <class T>
T FromJson(std::string_view text, JsonStyle style = JsonStyle::Record) {
  T value{};
  Archive::Read(text, style, [&](Archive& archive) { archive.Value(value); });
  return value;
}

/// A stored record, as Archive::ReadStored reads it. Throws JsonError.
template <class T>
T FromStoredJson(std::string_view text, Skipped& skipped) {
  T value{};
  skipped = Archive::ReadStored(text, [&](Archive& archive) { archive.Value(value); });
  return value;
}

}  // namespace Vorn
