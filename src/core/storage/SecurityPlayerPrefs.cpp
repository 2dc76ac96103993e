/*
 * Turns each value into text, appends an MD5 check value, enciphers both with AES-256-CBC and
 * stores the result as Base64 under a hashed name. Setters meet in SetSecurityValue; getters come
 * back through GetSecurityValue, DecodeValue and Decrypt, then parse the text. A failure to
 * decipher or to pass the check becomes an empty string, which the typed getters turn into the
 * caller's default. Name salt, key and IV come from the build settings, so a build with other
 * settings cannot read the entries.
 */
#include "core/storage/SecurityPlayerPrefs.h"

#include <BuildSettings.h>
#include <fmt/format.h>

#include "core/storage/Crypto.h"
#include "engine/Host.h"
#include "engine/base/Text.h"
#include "platform/Preferences.h"

namespace Vorn::SecurityPlayerPrefs {
namespace {
// HashLength counts the hex characters of an MD5, not its 16 bytes. Changing the sizes or the
// iterations changes the derived secrets, and entries already stored become unreadable.
constexpr int KeyBytes = 32, BlockBytes = 16, HashLength = 32, Iterations = 1000;

constexpr bool IsHex(std::string_view text, std::size_t digits) {
  return text.size() == digits && text.find_first_not_of("0123456789abcdef") == text.npos;
}
// The passwords are used as hex text, while the salt is decoded, its 16 digits giving 8 bytes.
static_assert(IsHex(BuildSettings::STORE_VALUE_PASSWORD, 32) && IsHex(BuildSettings::STORE_KEY_PASSWORD, 32) &&
                  IsHex(BuildSettings::STORE_SALT, 16),
              "The PELTO_STORE_ settings must be lower-case hex of the lengths given in cmake/Settings.cmake");

struct Secrets {
  std::string saltForKey, key, iv;
};

// Derived on first use and kept in a static, so the iterations are paid for once and not on each
// read or write.
const Secrets& Derived() {
  static const Secrets secrets = [] {
    const std::string salt = Crypto::FromHex(BuildSettings::STORE_SALT);
    const std::string stream =
        Crypto::Pbkdf2Sha1(BuildSettings::STORE_VALUE_PASSWORD, salt, Iterations, KeyBytes + BlockBytes);
    // The 48-byte stream is cut in two: bytes 0 to 31 are the key, bytes 32 to 47 the IV.
    return Secrets{
        Crypto::ToBase64(Crypto::Pbkdf2Sha1(BuildSettings::STORE_KEY_PASSWORD, salt, Iterations, BlockBytes)),
        stream.substr(0, KeyBytes), stream.substr(KeyBytes)};
  }();
  return secrets;
}

/// The value and its check value, enciphered together, under the hashed name.
void SetSecurityValue(const std::string& key, const std::string& value) {
  // The check value goes last, where DecodeValue cuts it off by its fixed length: "42" is
  // enciphered as 34 characters.
  Host().preferences->Set(EntryName(key), Encrypt(value + MakeHash(value)));
}

std::string GetSecurityValue(const std::string& key) {
  return DecodeValue(Host().preferences->GetString(EntryName(key)));
}
}  // namespace

std::string DecodeValue(std::string_view entry) {
  const std::string text = Decrypt(entry).value_or("");
  // Keeps the subtraction below from wrapping around. Exactly 32 characters pass, being the check
  // value of an empty text.
  if (text.size() < HashLength) return {};
  const std::string value = text.substr(0, text.size() - HashLength);
  return text.ends_with(MakeHash(value)) ? value : "";
}

std::string MakeHash(std::string_view text) { return Crypto::Md5Hex(text); }
// The hash cannot be turned back into the key, so an entry is only found by starting from its key.
std::string EntryName(const std::string& key) { return MakeHash(key + Derived().saltForKey); }

std::string EncryptBytes(std::string_view bytes) {
  return Crypto::EncryptAes256Cbc(bytes, Derived().key, Derived().iv);
}
std::optional<std::string> DecryptBytes(std::string_view bytes) {
  return Crypto::DecryptAes256Cbc(bytes, Derived().key, Derived().iv);
}
std::string Encrypt(std::string_view input) { return Crypto::ToBase64(EncryptBytes(input)); }

std::optional<std::string> Decrypt(std::string_view input) {
  const auto bytes = Crypto::FromBase64(input);
  return bytes ? DecryptBytes(*bytes) : std::nullopt;
}

void SetString(const std::string& key, const std::string& value) { SetSecurityValue(key, value); }
// Stored as the same decimal text as a long, so GetLong also reads what SetInt wrote.
void SetInt(const std::string& key, int value) { SetLong(key, value); }
void SetLong(const std::string& key, std::int64_t value) { SetSecurityValue(key, fmt::to_string(value)); }
// Writes the shortest text that parses back to the same float.
void SetFloat(const std::string& key, float value) { SetSecurityValue(key, fmt::to_string(value)); }

int GetInt(const std::string& key, int defaultValue) {
  // A missing entry, a failed check and text that is not an int all end in the default.
  return ParseNumber<int>(GetSecurityValue(key)).value_or(defaultValue);
}
std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) {
  return ParseNumber<std::int64_t>(GetSecurityValue(key)).value_or(defaultValue);
}
float GetFloat(const std::string& key, float defaultValue) {
  return ParseNumber<float>(GetSecurityValue(key)).value_or(defaultValue);
}

std::string GetString(const std::string& key, const std::string& defaultValue) {
  const std::string value = GetSecurityValue(key);
  // A stored empty string cannot be told from a missing entry, so it reads as the default too.
  return value.empty() ? defaultValue : value;
}

// Deciphers and checks the whole entry, so one that is damaged or holds an empty string counts as
// absent.
bool HasKey(const std::string& key) { return !GetSecurityValue(key).empty(); }
void DeleteKey(const std::string& key) { Host().preferences->DeleteKey(EntryName(key)); }
void DeleteAll() { Host().preferences->DeleteAll(); }
bool Save() { return Host().preferences->Save(); }

}  // namespace Vorn::SecurityPlayerPrefs
