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
};

class JsonDotNetModule : public IJsonService {
 public:
  /// The text as a tree; null when it is not a JSON object.
  static nlohmann::json ToJObject(std::string_view json);
};

class EngineJsonModule : public IJsonService {};

}  // namespace Vorn
