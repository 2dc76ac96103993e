/*
 * Wraps a letter-shift cipher for file names and the SecurityPlayerPrefs cipher for contents.
 */
#pragma once
#include "core/storage/SecurityPlayerPrefs.h"

namespace Encrypted::ConvertTool {

/// Shifts each letter round its alphabet.
inline std::string Cipher(std::string text, int shift) {
  // Adding 26 keeps the sum positive for negative shifts: 'B' by -3 gives (-3 + 1 + 26) % 26 = 24,
  // which is 'Y'. Other characters stay as they are.
  for (char& c : text)
    for (const char base : {'A', 'a'})
      if (c >= base && c < base + 26) c = static_cast<char>(base + (shift % 26 + c - base + 26) % 26);
  return text;
}
inline std::string EncryptFileName(std::string text, int shift) { return Cipher(std::move(text), shift); }
inline std::string DecryptFileName(std::string text, int shift) { return Cipher(std::move(text), -shift); }
inline std::string EncryptContent(std::string_view content) { return Vorn::SecurityPlayerPrefs::Encrypt(content); }
inline std::optional<std::string> DecryptContent(std::string_view content) {
  return Vorn::SecurityPlayerPrefs::Decrypt(content);
}

}  // namespace Encrypted::ConvertTool
