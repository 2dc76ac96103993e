#pragma once
#include <cstdint>
#include <optional>
#include <string>

/// Preferences under hashed names, enciphered and with a check value. One that fails its check reads as missing.
namespace Vorn::SecurityPlayerPrefs {

void SetInt(const std::string& key, int value);
void SetLong(const std::string& key, std::int64_t value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
int GetInt(const std::string& key, int defaultValue);
std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);
float GetFloat(const std::string& key, float defaultValue);
std::string GetString(const std::string& key, const std::string& defaultValue);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
/// The plain entries too.
void DeleteAll();
bool Save();

std::string EntryName(const std::string& key);
/// A stored entry's value: empty when it does not decipher or fails its check value.
std::string DecodeValue(std::string_view entry);
std::string MakeHash(std::string_view text);
/// To and from Base64 text.
std::string Encrypt(std::string_view input);
std::optional<std::string> Decrypt(std::string_view input);
std::string EncryptBytes(std::string_view bytes);
std::optional<std::string> DecryptBytes(std::string_view bytes);

}  // namespace Vorn::SecurityPlayerPrefs
