#pragma once
#include <optional>
#include <string>
#include <variant>

namespace Vorn {

/// The persistent key-value store. Changes stay in memory until Save.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;
  virtual ~Preferences() = default;
  virtual std::optional<Value> Find(const std::string& key) const = 0;
  virtual void Set(const std::string& key, Value value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  /// Writes every change or none. After a failure the changes wait for the next call.
  virtual bool Save() = 0;

  bool HasKey(const std::string& key) const { return Find(key).has_value(); }
  int GetInt(const std::string& key, int fallback = 0) const { return Get(key, fallback); }
  float GetFloat(const std::string& key, float fallback = 0) const { return Get(key, fallback); }
  std::string GetString(const std::string& key, const std::string& fallback = {}) const { return Get(key, fallback); }

 private:
  template <class T>
  T Get(const std::string& key, const T& fallback) const {
    const auto value = Find(key);
    return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : fallback;
  }
};

}  // namespace Vorn
