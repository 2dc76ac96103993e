/*
 * Wraps OpenSSL's hashing, key derivation, AES and Base64 so that callers work with strings that
 * hold raw bytes. Encryption and decryption share one helper and differ in a flag. Input that
 * fails to decrypt or to decode from Base64 comes back as an empty optional, while a key or vector
 * of the wrong length, or a failed hash, throws.
 */
#include "core/storage/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace Vorn::Crypto {
namespace {
const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

void Require(bool isDone) {
  if (!isDone) throw std::runtime_error("A cipher failed");
}

std::optional<std::string> Aes(std::string_view bytes, std::string_view key, std::string_view iv, bool encrypts) {
  Require(key.size() == 32 && iv.size() == 16);
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so 32 bytes of input become 48; room for one more block covers
  // that.
  std::string result(bytes.size() + iv.size(), 0);
  int body = 0, tail = 0;
  // The final step writes after the body, and on decryption it fails when the padding or the
  // length is wrong.
  if (!EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv), encrypts) ||
      !EVP_CipherUpdate(cipher.get(), Out(result), &body, In(bytes), Length(bytes)) ||
      !EVP_CipherFinal_ex(cipher.get(), Out(result) + body, &tail))
    return std::nullopt;
  result.resize(body + tail);
  return result;
}
}  // namespace

std::string Md5Hex(std::string_view bytes) {
  unsigned char digest[16];
  Require(EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, EVP_md5(), nullptr));
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, int length) {
  std::string derived(length, 0);
  Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), In(salt), Length(salt), iterations, length,
                                 Out(derived)));
  return derived;
}

std::string EncryptAes256Cbc(std::string_view bytes, std::string_view key, std::string_view iv) {
  return Aes(bytes, key, iv, true).value();
}
std::optional<std::string> DecryptAes256Cbc(std::string_view bytes, std::string_view key, std::string_view iv) {
  return Aes(bytes, key, iv, false);
}

std::string ToBase64(std::string_view bytes) {
  // Four characters for every three bytes begun, and one for the terminator OpenSSL writes: 5
  // bytes need 8 + 1, and the resize drops the last.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, 0);
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string bytes(text.size(), 0);
  // The decoder counts padding as bytes, so each = at the end takes one off: 8 characters ending
  // in == give 6 - 2 = 4. Its -1 for bad input stays negative.
  const int length = EVP_DecodeBlock(Out(bytes), In(text), Length(text)) - text.ends_with('=') - text.ends_with("==");
  if (length < 0) return std::nullopt;
  bytes.resize(length);
  // The decoder forgives stray bits and spaces; only the one true spelling counts.
  return ToBase64(bytes) == text ? std::optional(bytes) : std::nullopt;
}

std::string FromHex(std::string_view digits) {
  std::string bytes;
  // A last digit without a partner is dropped, so three digits give one byte.
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
    bytes += static_cast<char>(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16));
  return bytes;
}

}  // namespace Vorn::Crypto
