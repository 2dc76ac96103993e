#pragma once
#include "core/base/GameBehaviour.h"
#include "engine/input/PointerHandlers.h"

namespace Vorn {

class BlockEditorCanvas;
class BlockObject;
class GridElement;

/// A block's handle in the editor. A blueprint is dragged onto the board; once it is placed, a press opens its panel.
class EditorGridObjectDragger : public GameBehaviour, public IPointerHandler {
 public:
  explicit EditorGridObjectDragger(BlockObject& block) : blockObject(block) {}

  BlockObject& blockObject;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void Update() override;
  void OnDestroy() override;

 private:
  void TakeFromPalette(Vec2 pixel);
  void Follow(Vec2 pixel);
  void TogglePanel();

  bool IsDragging = false, IsPlaced = false;
  Vec3 m_MouseOffset{};
  Ref<GridElement> m_TargetGrid;  ///< the last cell that it passed over
  Ref<BlockEditorCanvas> m_Panel;
};

}  // namespace Vorn
