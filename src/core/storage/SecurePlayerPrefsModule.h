/*
 * Forwards typed reads and writes to the SecurityPlayerPrefs functions, which hash the key and
 * encipher the value. The class holds no state, so its instances all work on the same entries. The
 * two protected overrides describe the stored form itself: the name an entry has, and what an
 * empty value looks like once written.
 */
#pragma once
#include "core/storage/IDataService.h"
#include "core/storage/SecurityPlayerPrefs.h"

namespace Vorn {

/// The encrypted store.
class SecurePlayerPrefsModule : public IDataService {
 public:
  void SetInt(const std::string& key, int value) override { SecurityPlayerPrefs::SetInt(key, value); }
  void SetFloat(const std::string& key, float value) override { SecurityPlayerPrefs::SetFloat(key, value); }
  void SetString(const std::string& key, const std::string& value) override {
    SecurityPlayerPrefs::SetString(key, value);
  }
  int GetInt(const std::string& key, int defaultValue = 0) const override {
    return SecurityPlayerPrefs::GetInt(key, defaultValue);
  }
  float GetFloat(const std::string& key, float defaultValue = 0) const override {
    return SecurityPlayerPrefs::GetFloat(key, defaultValue);
  }
  std::string GetString(const std::string& key, const std::string& defaultValue = {}) const override {
    return SecurityPlayerPrefs::GetString(key, defaultValue);
  }
  bool HasKey(const std::string& key) const override { return SecurityPlayerPrefs::HasKey(key); }

 protected:
  std::string EntryName(const std::string& key) const override { return SecurityPlayerPrefs::EntryName(key); }
  // Equals what SetString writes for an empty value: with no text before it, the check value alone
  // is enciphered.
  std::string EmptyEntry() const override { return SecurityPlayerPrefs::Encrypt(SecurityPlayerPrefs::MakeHash("")); }
};

/// The editor keeps its records in the same form as a phone.
using SecurePlayerPrefsUtilModule = SecurePlayerPrefsModule;

}  // namespace Vorn
