#pragma once
#include "board/blocks/BlockObject.h"

namespace Vorn {

/// Posts that hold a cell against every block, and sink while one of their colour is dragged.
class BarrierObject : public BlockObject {
 public:
  void Build();
  void SetColor(Colors color);
  void SetTile(GridTile& tile) override;
  bool IsRaised() const { return m_IsActive; }
  void Start() override;

 private:
  void OnEnterDrag(const BlockList& group);
  /// Rises and claims its cell, unless a block lies there or may be passing over it.
  void Settle();
  Routine SettleAfter(Ref<BlockObject> leaving);
  void SetActiveBlock(bool isRaised);

  std::vector<MeshRenderer*> m_Renderers;
  Node* m_ActiveBarrier = nullptr;
  Ref<GridTile> m_GridTile;
  Colors m_Color = Colors::Unk;
  bool m_IsActive = false, m_IsDragUnderWay = false;
};

}  // namespace Vorn
