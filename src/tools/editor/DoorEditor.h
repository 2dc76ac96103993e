#pragma once
#include "board/level/LevelSO.h"
#include "core/base/GameBehaviour.h"
#include "engine/input/PointerHandlers.h"

namespace Vorn {

class BlockItem;
class GridElement;
class MeshRenderer;

/// A place for a door, on an open side of a cell. Alt and a click queues two cups; Shift and a click takes two back.
class DoorEditor : public GameBehaviour, public IPointerHandler {
 public:
  void Build();
  void Init(GridElement& tile, Direction direction);
  bool IsEmpty() const { return m_Record.queueColors.empty(); }
  /// Without a conveyor.
  const Door& Record() const { return m_Record; }
  /// Gives every cup back to the balance.
  void ClearQueue();

  void OnPointerDown(const PointerEvent&) override;

 private:
  void AddCups(Colors color);
  void RemoveCups();

  Door m_Record;
  MeshRenderer* m_Renderer = nullptr;
  std::vector<Ref<BlockItem>> BlockItems;
};

}  // namespace Vorn
