/*
 * Encrypts and decrypts single records, with Encrypt putting the vector in front of the cipher
 * text for Decrypt to cut off again.
 */
#include "services/support/SupportCipher.h"

#include <BuildSettings.h>

#include "core/storage/Crypto.h"
#include "engine/base/Random.h"

namespace Vorn::SupportCipher {
namespace {
constexpr char FormatMark = '2';
constexpr std::size_t VectorBytes = 16;
constexpr std::string_view Key = BuildSettings::SUPPORT_LOG_KEY;
// Checked while compiling, since AES-256 takes a key of exactly 32 bytes.
static_assert(Key.size() == 32, "PELTO_SUPPORT_LOG_KEY must have 32 characters");
}  // namespace

std::string Encrypt(std::string_view text) {
  Random random;
  std::string vector(VectorBytes, 0);
  // A new vector for each record lets equal texts give different output.
  for (char& byte : vector) byte = static_cast<char>(random.Range(0, 256));
  return FormatMark + Crypto::ToBase64(vector + Crypto::EncryptAes256Cbc(text, Key, vector));
}

std::optional<std::string> Decrypt(std::string_view text) {
  const auto bytes = text.starts_with(FormatMark) ? Crypto::FromBase64(text.substr(1)) : std::nullopt;
  // Bytes too short to hold the vector are refused here, before substr could throw on them.
  if (!bytes || bytes->size() < VectorBytes) return std::nullopt;
  return Crypto::DecryptAes256Cbc(bytes->substr(VectorBytes), Key, bytes->substr(0, VectorBytes));
}

}  // namespace Vorn::SupportCipher
