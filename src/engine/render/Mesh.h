#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace Vorn {

/// Triangles, clockwise seen from outside; the other side is not drawn.
struct Mesh {
  struct Vertex {
    Vec3 position, normal;
    Color color = White;
    /// 1 multiplies `color` by the material's; 0 keeps it whatever the material.
    float tint = 1;
  };

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  /// Adds a copy of another mesh, scaled, then turned, then moved.
  Mesh& Add(const Mesh& part, Vec3 position = {}, Quat rotation = NoRotation, Vec3 scale = Vec3(1));
  /// Wound to face the way its vertices' normals do.
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  /// A copy in a colour of its own.
  Mesh Painted(Color color) const;
  /// A copy in a darker or paler shade of the material's colour.
  Mesh Shaded(float brightness) const;
};

using SharedMesh = std::shared_ptr<const Mesh>;
inline SharedMesh Share(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

}  // namespace Vorn
