#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace Vorn {

/// The 2D triangles of a frame, in pixels, back to front. One shader draws them all.
struct DrawList {
  enum class Kind : std::uint8_t {
    Shape,    ///< a rounded box, worked out from `uv`, the offset from its centre
    Letter,   ///< distances in the atlas
    Picture,  ///< colours in the atlas
  };
  struct Vertex {
    Vec2 position, uv;
    std::uint32_t color;
    Vec2 core{};          ///< half the size of the box inside the corners
    float edge = 1;       ///< the distance at which the cover is one half
    float sharpness = 1;  ///< cover gained per unit of distance
    float hollow = 1e6f;  ///< the depth beyond which a shape is empty
    Kind kind = Kind::Shape;
    bool operator==(const Vertex&) const = default;
  };
  /// The indices from `firstIndex` to the next batch share a clip rectangle.
  struct Batch {
    Rect clip;
    std::size_t firstIndex;
    bool operator==(const Batch&) const = default;
  };

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;

  bool operator==(const DrawList&) const = default;
  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
  }
};

}  // namespace Vorn
