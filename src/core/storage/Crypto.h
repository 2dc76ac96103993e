#pragma once
#include <optional>
#include <string>
#include <string_view>

/// OpenSSL's primitives, on strings of bytes.
namespace Vorn::Crypto {

std::string Md5Hex(std::string_view bytes);
std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, int length);
/// With PKCS7 padding. The key has 32 bytes and the vector 16.
std::string EncryptAes256Cbc(std::string_view bytes, std::string_view key, std::string_view iv);
std::optional<std::string> DecryptAes256Cbc(std::string_view bytes, std::string_view key, std::string_view iv);

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);
std::string FromHex(std::string_view digits);

}  // namespace Vorn::Crypto
