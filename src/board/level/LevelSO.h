#pragma once
#include "board/level/BoardEnums.h"
#include "core/config/BaseConfig.h"

namespace Vorn {

struct Grid {
  int row = 0, col = 0;
  std::vector<std::string> strGrid;  ///< each row's states as numbers, such as "1,1,0,1"

  /// Throws JsonError for a malformed row.
  std::vector<std::vector<GridState>> GridStates() const;
  void SetGridStates(const std::vector<std::vector<GridState>>& states);
  /// Every cell absent.
  void InitGrid();
  void Fields(Archive& a);
};

/// A key on a block, or a lock on a door; they match by id.
struct KeyLockInfo {
  bool isActive = false;
  int id = -1;
  Colors color = Colors::Unk;
  void Fields(Archive& a);
};
using ScissorRopeInfo = KeyLockInfo;

struct BlockSpecial {
  BlockAxis blockAxis = BlockAxis::None;
  int iceCount = 0;
  bool isStone = false, isLayerBox = false;
  KeyLockInfo keyLockInfo;
  bool isCapActive = false, startCapOn = false;
  int timeExplode = -1;     ///< seconds; below 0 there is no bomb
  int groupConnectId = -1;  ///< blocks that share any other value are joined where they touch
  bool isBarrier = false;
  std::vector<ScissorRopeInfo> listScissorInfo, listRopeInfo;  ///< no effect in play
  void Fields(Archive& a);
};

struct Block {
  int tileCount = 1;
  Cell position{};  ///< of the shape's first cell
  Direction direction = Direction::Right;
  ShapeTypes shapeType = ShapeTypes::One;
  std::vector<Colors> colors;
  BlockSpecial special;
  void Fields(Archive& a);
};

struct PairColors {
  Colors color = Colors::Green;
  int quantity = 0;
  void Fields(Archive& a);
};

struct PairDirections {
  int length = 0;
  Direction direction = Direction::Right;
  void Fields(Archive& a);
};

struct Door {
  Cell position{};
  Direction direction = Direction::Right;
  std::vector<PairColors> queueColors;         ///< front first
  std::vector<PairDirections> listDirections;  ///< the conveyor, from the door outwards
  KeyLockInfo keyLockInfo;
  int iceCount = 0;
  bool isCapActive = false, startCapOn = false;  ///< no effect in play

  std::vector<Colors> GetQueueBlockItemColors() const;
  void Fields(Archive& a);
};

struct LevelData {
  Grid grid;
  std::vector<Block> blocks;
  std::vector<Door> doors;
};

/// One file of content/levels/.
struct LevelSO : LevelData {
  int level = 0;  ///< for authors; play goes by the place in the list
  int time = 0;   ///< seconds
  bool isHardLevel = false;

  // For authoring: each gives every door a new conveyor. See DoorPaths.
  void CreateDoors();
  void CreateDoors2();
  /// Where the authoring tools would keep a change. A running program never rewrites its levels.
  void SetDirtyAndSave() {}
  void Fields(Archive& a);
};

struct LevelConfig : BaseConfig {
  std::vector<LevelSO> listLevelData;
  void Fields(Archive& a) { a("listLevelData", listLevelData); }
};

}  // namespace Vorn
