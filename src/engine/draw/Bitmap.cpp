/*
 * Turns PNG bytes into RGBA pixels and back through stb, and shrinks bitmaps by averaging.
 */
#include "engine/draw/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

namespace Vorn {

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
  Vec2Int size;
  // Asking for 4 channels makes stb expand other formats to RGBA, so one memcpy fills the pixels.
  stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                           static_cast<int>(bytes.size()), &size.x, &size.y, nullptr, 4);
  if (!decoded) return std::nullopt;
  Bitmap bitmap(size);
  std::memcpy(static_cast<void*>(bitmap.pixels.data()), decoded, bitmap.pixels.size() * sizeof(Pixel));
  stbi_image_free(decoded);
  return bitmap;
}

std::string Bitmap::ToPng() const {
  std::string bytes;
  // The writer hands over its output in pieces, with the string as the context pointer.
  const auto append = [](void* to, void* data, int count) {
    static_cast<std::string*>(to)->append(static_cast<char*>(data), count);
  };
  stbi_write_png_to_func(append, &bytes, size.x, size.y, 4, pixels.data(), size.x * 4);
  return bytes;
}

Bitmap Bitmap::Halved() const {
  // Integer division drops the last column or row of an odd size: 5 becomes 2.
  Bitmap half(size / 2);
  for (int y = 0; y < half.size.y; ++y) {
    for (int x = 0; x < half.size.x; ++x) {
      // Starting at 2 rounds to the nearest: a sum of 7 gives 9 / 4 = 2, not 1.
      glm::ivec4 sum(2);
      for (int i = 0; i < 4; ++i) sum += glm::ivec4(At(2 * x + i % 2, 2 * y + i / 2));
      half.At(x, y) = sum / 4;
    }
  }
  return half;
}

}  // namespace Vorn
