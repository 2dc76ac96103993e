#pragma once
#include <array>

#include "board/grid/GridTile.h"
#include "engine/input/PointerHandlers.h"

namespace Vorn {

class DoorEditor;

/// A cell of the board being edited. Shift and a click removes it; Alt and a click brings it back.
class GridElement : public GridTile, public IPointerHandler {
 public:
  Ref<BlockObject> editorCurrentBlock;

  void Build();
  void Init(Cell cell);
  GridState State() const { return m_State; }
  void SetState(GridState state);
  /// Marks it as where the dragged block would land.
  void SetMapping(bool isOn);
  /// Null frees it.
  void SetEditorBlock(BlockObject* block);
  void SetBorder(DoorEditor& border, Direction direction);

  void OnPointerDown(const PointerEvent&) override;

 private:
  GridState m_State = GridState::Empty;
  Node* m_Slab = nullptr;
  MeshRenderer* m_Square = nullptr;
  std::array<Node*, 4> m_Sides{};  ///< by direction, each with its +x pointing outwards
};

}  // namespace Vorn
