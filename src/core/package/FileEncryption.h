#pragma once
#include <string>

#include "core/storage/Crypto.h"

/// The package's cipher: each byte is shifted by a byte of the key.
namespace Encrypted::FileEncryption {

inline std::string GetBase64(std::string_view key) { return Vorn::Crypto::ToBase64(key); }

inline std::string Shift(std::string bytes, std::string_view key, int sign) {
  const std::string keyBytes = GetBase64(key);
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<char>(bytes[i] + sign * keyBytes[i % keyBytes.size()]);
  return bytes;
}
inline std::string Encrypt(std::string fileBytes, std::string_view key) { return Shift(std::move(fileBytes), key, 1); }
inline std::string Decrypt(std::string fileBytes, std::string_view key) { return Shift(std::move(fileBytes), key, -1); }

}  // namespace Encrypted::FileEncryption
