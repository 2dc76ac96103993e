#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

/// What the targets share: the input as text, and a broken promise as a crash that the fuzzer keeps.
namespace Vorn::Fuzz {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

inline void Expect(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "Broken: %s\n", promise);
  std::abort();
}

}  // namespace Vorn::Fuzz
