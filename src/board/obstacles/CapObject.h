#pragma once
#include "board/look/TwoToneModel.h"
#include "engine/tween/Tween.h"

namespace Vorn {

/// A shutter over a tray. Its steel frame stays in sight while it is open.
class CapObject : public Component {
 public:
  ShapeTypes type = ShapeTypes::One;

  void Build(ShapeTypes shape);
  void SetColor(const std::vector<Colors>& colors, bool isLayerBox);
  void Run(bool isOpen, bool animate);
  /// Leaves the lid where it is.
  void Stop() { m_Action.Kill(); }
  /// Moves a node to that height, in step with the lid.
  static Tween MoveWithLid(Node& node, float height, bool isOpen, bool animate);

 private:
  Node* m_Shutter = nullptr;
  TwoToneModel m_Lid;
  Sequence m_Action;
};

}  // namespace Vorn
