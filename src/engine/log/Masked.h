#pragma once
#include <string>

namespace Vorn {

/// How a token, key or identifier goes into the log, which players mail to support. A long one keeps its last
/// four characters, enough to tell two apart.
inline std::string Masked(std::string_view secret) {
  constexpr std::size_t Kept = 4, ShortestWithTail = 16;
  if (secret.empty()) return "null";
  return "****" + std::string(secret.size() < ShortestWithTail ? "" : secret.substr(secret.size() - Kept));
}

}  // namespace Vorn
