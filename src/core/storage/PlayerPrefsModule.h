/*
 * Passes each typed read and write straight to the host's preferences, under the caller's own key
 * and without any encoding. The getters hand the caller's default along with the key, so the
 * fallback is chosen by the preferences and not here. The class keeps no state of its own.
 */
#pragma once
#include "core/storage/IDataService.h"
#include "engine/Host.h"
#include "platform/Preferences.h"

namespace Vorn {

/// The plain store.
class PlayerPrefsModule : public IDataService {
 public:
  void SetInt(const std::string& key, int value) override { Host().preferences->Set(key, value); }
  void SetFloat(const std::string& key, float value) override { Host().preferences->Set(key, value); }
  void SetString(const std::string& key, const std::string& value) override { Host().preferences->Set(key, value); }
  int GetInt(const std::string& key, int defaultValue = 0) const override {
    return Host().preferences->GetInt(key, defaultValue);
  }
  float GetFloat(const std::string& key, float defaultValue = 0) const override {
    return Host().preferences->GetFloat(key, defaultValue);
  }
  std::string GetString(const std::string& key, const std::string& defaultValue = {}) const override {
    return Host().preferences->GetString(key, defaultValue);
  }
  bool HasKey(const std::string& key) const override { return Host().preferences->HasKey(key); }

 protected:
  // Must stay the same name that the setters and getters use, which here is the bare key.
  std::string EntryName(const std::string& key) const override { return key; }
};

}  // namespace Vorn
