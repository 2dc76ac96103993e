#pragma once
#include <optional>
#include <string>

/// The form of the records in the support log: "2", then in Base64 a 16-byte vector and the AES-256-CBC cipher text.
/// The key is the build setting PELTO_SUPPORT_LOG_KEY.
namespace Vorn::SupportCipher {

std::string Encrypt(std::string_view text);
/// For the support side.
std::optional<std::string> Decrypt(std::string_view text);

}  // namespace Vorn::SupportCipher
