#pragma once
#include "core/base/GameBehaviour.h"
#include "core/util/Direction.h"

namespace Vorn {

class BlockObject;
enum class Colors;
enum class ShapeTypes;

/// The palette: one blueprint of each shape, on a shelf that floats over the board and keeps its place on the screen.
class BlockEditorManager : public GameBehaviour {
 public:
  void Build();
  void LateUpdate() override;

  void SetColor(Colors color, Direction direction);
  void SetDirection(Direction direction, Colors color) { SetColor(color, direction); }
  /// Puts a fresh blueprint in the place of one that is being taken.
  void Restock(const BlockObject& taken);
  BlockObject& Blueprint(ShapeTypes shape) const { return *m_Blueprints.at(static_cast<int>(shape)); }

  /// From a block's anchor to its middle.
  static Vec3 MiddleOf(const BlockObject& block);

 private:
  BlockObject& AddBlueprint(ShapeTypes shape);
  static void Dress(BlockObject& blueprint, Colors color, Direction direction);

  std::vector<Ref<BlockObject>> m_Blueprints;  ///< by shape
};

}  // namespace Vorn
