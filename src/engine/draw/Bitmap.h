#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Vorn {

/// RGBA pixels, the top row first.
struct Bitmap {
  using Pixel = glm::u8vec4;

  Bitmap() = default;
  explicit Bitmap(Vec2Int pixelSize) : size(pixelSize), pixels(static_cast<std::size_t>(size.x) * size.y) {}
  static std::optional<Bitmap> FromPng(std::string_view bytes);
  std::string ToPng() const;

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
  /// Half as wide and high. Expects colours premultiplied by alpha.
  Bitmap Halved() const;

  Vec2Int size{};
  std::vector<Pixel> pixels;
};

}  // namespace Vorn
