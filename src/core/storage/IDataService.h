#pragma once
#include "core/storage/JsonService.h"
#include "engine/base/Object.h"

namespace Vorn {

/// A typed key-value store. Whatever is missing or damaged reads as the default.
class IDataService {
 public:
  virtual ~IDataService() = default;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
  virtual float GetFloat(const std::string& key, float defaultValue = 0) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue = {}) const = 0;
  virtual bool HasKey(const std::string& key) const = 0;

  void SetBool(const std::string& key, bool value) { SetInt(key, value); }
  bool GetBool(const std::string& key, bool defaultValue = false) const {
    const int stored = GetInt(key, -1);
    return stored == -1 ? defaultValue : stored != 0;
  }

  template <class T>
  void SetObject(const std::string& key, const T& record) {
    SetString(key, m_Json.ToJson(record));
  }
  /// An entry written by another build keeps all that this build knows. One that is there but cannot be read, or
  /// that had anything left out, is first copied under another name, out of the next save's way.
  template <class T>
  std::optional<T> FindObject(const std::string& key) const {
    Skipped skipped;
    auto record = m_Json.FromStoredJson<T>(GetString(key), skipped);
    if (!record || !skipped.empty()) KeepAside(key, record.has_value(), skipped);
    return record;
  }
  template <class T>
  T GetObject(const std::string& key, T defaultValue = {}) const {
    return FindObject<T>(key).value_or(std::move(defaultValue));
  }

  /// Writes every store's changes to disk, all or none; false when it could not.
  bool Save();
  /// Reserved for a store that loads from elsewhere. None does, so the callback never runs.
  void Load(const Action& /*callback*/) {}

 protected:
  /// The name under which the platform keeps that key.
  virtual std::string EntryName(const std::string& key) const = 0;
  /// How the empty text is stored, which means "no record" and is not damage.
  virtual std::string EmptyEntry() const { return {}; }

 private:
  void KeepAside(const std::string& key, bool isRead, const Skipped& skipped) const;
  IJsonService m_Json;
};

}  // namespace Vorn
