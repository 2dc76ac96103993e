#pragma once
#include "board/level/LevelSO.h"
#include "core/base/GameBehaviour.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/MeshRenderer.h"

namespace Vorn {

class BlockItem;
class GridElement;

/// A place for a door, on an open side of a cell. Alt and a click queues two cups; Shift and a click takes two back.
class DoorEditor : public GameBehaviour, public IPointerHandler {
 public:
  Material matDoor;  ///< the look without cups
  Ref<GridElement> Tile;
  Vorn::Direction Direction = Vorn::Direction::Right;  ///< the side of its cell, which is the way it faces
  std::vector<PairColors> QueueColors;                 ///< front first

  void Build();
  void Init(GridElement& tile, Vorn::Direction direction);
  bool IsEmpty() const { return QueueColors.empty(); }
  /// Without a conveyor.
  Door Record() const;
  /// Gives every cup back to the balance.
  void ClearQueue();

  void Update() override;
  /// Input comes before the frame's update, so a click reads the keys afresh.
  void ReadModifierKeys();
  void OnPointerDown(const PointerEvent&) override;

 private:
  void AddCups(Colors color);
  void RemoveCups();

  MeshRenderer* m_Renderer = nullptr;
  std::vector<Ref<BlockItem>> BlockItems;
  bool _isRemoveAction = false, _isAddAction = false;  ///< Shift held, Alt held
};

}  // namespace Vorn
