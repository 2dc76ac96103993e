#pragma once
#include <map>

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
  /// Everything but its position that decides how a mesh appears.
  struct Look {
    glm::mat3 axes;
    Vec3 forward;
    Material material;
    bool operator==(const Look&) const = default;
  };
  /// A mesh turned, coloured and without the faces that point away. Hundreds of cups share a few, frame after frame.
  struct Stamp {
    Look look;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    float reach = 0;
    bool isUsed = false;
  };

  static Stamp MakeStamp(const Mesh& mesh, const Look& look);
  const Stamp& StampOf(const SharedMesh& mesh, const Look& look);
  void DropUnusedStamps();
  void Add(const MeshRenderer& renderer, const Mat4& viewProjection, const Camera& camera);
  void AddOutline(const MeshRenderer& renderer, std::size_t firstVertex, std::size_t firstIndex, const Camera& camera);

  std::map<SharedMesh, std::vector<Stamp>> m_Stamps;
  std::vector<Vertex> m_Vertices;
  std::vector<std::uint32_t> m_Indices;
};

}  // namespace Vorn
