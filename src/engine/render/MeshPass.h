#pragma once
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/MeshRenderer.h"

namespace Vorn {

/// Draws every mesh in sight as one batch in world space: one call for the solid ones, one for the transparent.
class MeshPass {
 public:
  MeshPass();
  void Draw(const Camera& camera);

  GlPipeline pipeline;

 private:
  struct Vertex {
    Vec3 position, normal;
    std::uint32_t color;
    float gloss;  ///< below 0 for an unlit surface
  };
  void Add(const MeshRenderer& renderer, const Mat4& viewProjection, const Camera& camera);
  void AddOutline(const MeshRenderer& renderer, std::size_t firstVertex, std::size_t firstIndex, const Camera& camera);

  std::vector<Vertex> m_Vertices;
  std::vector<std::uint32_t> m_Indices;
};

}  // namespace Vorn
