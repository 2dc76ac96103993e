#pragma once
#include "engine/json/Archive.h"

namespace Vorn {

/// Records to and from JSON text, by the rules of saved data.
class IJsonService {
 public:
  template <class T>
  std::string ToJson(const T& record) const {
    return Vorn::ToJson(record);
  }
  /// Nothing when the text is not such a record.
  template <class T>
  std::optional<T> FromJson(std::string_view json) const {
    try {
      return Vorn::FromJson<T>(json);
    } catch (const JsonError&) {
      return std::nullopt;
    }
  }
  /// A record stored by this or another build: nothing only when the text is not JSON, or the record not an object.
  /// What this build cannot read is left out, and listed in `skipped`.
  template <class T>
  std::optional<T> FromStoredJson(std::string_view json, Skipped& skipped) const {
    try {
      return Vorn::FromStoredJson<T>(json, skipped);
    } catch (const JsonError&) {
      return std::nullopt;
    }
  }
};

class JsonDotNetModule : public IJsonService {
 public:
  /// The text as a tree; null when it is not a JSON object.
  static nlohmann::json ToJObject(std::string_view json);
};

class EngineJsonModule : public IJsonService {};

}  // namespace Vorn
