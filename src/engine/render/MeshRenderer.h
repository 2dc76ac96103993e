#pragma once
#include "engine/render/Mesh.h"
#include "engine/scene/Listed.h"

namespace Vorn {

struct Material {
  Color color = White;
  float gloss = 0.25f;
  bool isLit = true;
  /// Blended over everything solid, the lowest `order` first.
  bool isTransparent = false;
  int order = 0;

  static Material Shadow(float opacity) { return {Hex(0x1E1660, opacity), 0, false, true, -1}; }
  bool operator==(const Material&) const = default;
};

class MeshRenderer : public Listed<MeshRenderer> {
 public:
  MeshRenderer(SharedMesh shape, const Material& look) : mesh(std::move(shape)), material(look) {}

  Drawn<SharedMesh> mesh;
  Drawn<Material> material;
  /// Above 0, a highlight of that width in world units is drawn round the mesh.
  Drawn<float> outlineWidth = 0;
  Drawn<Color> outlineColor = White;
};

inline MeshRenderer& AddMesh(Node& parent, std::string name, SharedMesh mesh, const Material& material = {},
                             Vec3 position = {}) {
  Node& node = parent.AddChild(std::move(name));
  node.position = position;
  return node.Add<MeshRenderer>(std::move(mesh), material);
}

}  // namespace Vorn
