/*
 * Mixes, multiplies and packs colours held as four floats. Channels are not limited to 0 to 1
 * until Packed makes bytes of them.
 */
#pragma once
#include <algorithm>
#include <cstdint>

namespace Vorn {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color Alpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color Mix(Color to, float t) const {
    return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
  }
  // Mixing towards the colour's own alpha leaves its opacity unchanged.
  constexpr Color Lighter(float amount) const { return Mix({1, 1, 1, a}, amount); }
  constexpr Color Darker(float amount) const { return Mix({0, 0, 0, a}, amount); }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;

  /// Red in the lowest byte, as vertex buffers want it.
  constexpr std::uint32_t Packed() const {
    // Adding 0.5 rounds to the nearest byte, so 0.5 gives 128; the clamp stops a channel spilling
    // into its neighbour's bits.
    const auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
  }
};

// 0xFF8000 gives red 1, green 128/255 and blue 0.
constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
  return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
}

inline constexpr Color White{1, 1, 1, 1}, Black{0, 0, 0, 1}, Transparent{1, 1, 1, 0};

}  // namespace Vorn
