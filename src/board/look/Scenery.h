#pragma once
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace Vorn {

class GridManager;

/// The terrace round the board: a tiled floor with parasols and slices of fruit.
class Scenery : public Component {
 public:
  MeshRenderer* ground = nullptr;

  void Build();
  /// Scatters the props where the camera sees them and nothing else stands. A level always gets the same ones.
  void Decorate(const GridManager& board, const Camera& camera);

 private:
  Node* m_Props = nullptr;
};

}  // namespace Vorn
