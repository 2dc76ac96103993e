#pragma once
#include <array>
#include <map>

#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/MeshRenderer.h"

namespace Vorn {

/// All that the meshes of a frame are drawn from. Two frames that gather the same scene look the same.
struct MeshScene {
  struct View {
    Mat4 viewProjection;
    Vec3 forward;
    Quat rotation;
    Vec2 halfExtents;
    bool operator==(const View&) const = default;
  };
  struct Item {
    SharedMesh mesh;  ///< held, so that its address is not reused by another mesh while it is compared
    Mat4 matrix;
    Material material;
    float outlineWidth;
    Color outlineColor;
    bool operator==(const Item&) const = default;
  };

  View view{};
  /// The solid ones first, then the transparent in the order they are blended.
  std::vector<Item> items;
  std::size_t solidCount = 0;
  bool operator==(const MeshScene&) const = default;
};

/// Draws every mesh in sight as one batch in world space: one call for the solid ones, one for the transparent.
class MeshPass {
 public:
  MeshPass();
  /// Needs no graphics driver.
  void Gather(const Camera& camera, MeshScene& scene);
  void Draw(const MeshScene& scene);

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
  void Add(const MeshScene::Item& item, const MeshScene::View& view);
  void AddOutline(const MeshScene::Item& item, std::size_t firstVertex, std::size_t firstIndex,
                  const MeshScene::View& view);

  const Mat4& WorldMatrixOf(const Node& node);

  std::map<SharedMesh, std::vector<Stamp>> m_Stamps;
  /// World matrices of the nodes passed while gathering, so that the meshes under one parent share its work. A node's
  /// place is picked by its address; one that finds another node there works its matrix out again.
  struct KnownMatrix {
    const Node* node = nullptr;
    int frame = 0;
    Mat4 matrix;
  };
  std::array<KnownMatrix, 512> m_WorldMatrices{};
  int m_Frame = 0;
  std::vector<const MeshRenderer*> m_Transparent;
  std::vector<Vertex> m_Vertices;
  std::vector<std::uint32_t> m_Indices;
};

}  // namespace Vorn
