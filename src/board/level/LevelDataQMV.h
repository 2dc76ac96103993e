/*
 * Plain records that nest under LevelDataPureClass, which holds a list or a struct for each part
 * of a level. Numbers start at zero, flags at false and lists empty. Types are bare ints, not the
 * enums of BoardEnums.h, and the records declare no Fields of their own.
 */
#pragma once
#include "core/config/BaseConfig.h"

/// A second, richer layout for levels, with world positions in place of cells. It is data only: play uses LevelSO.
namespace Vorn::Imported {

// With no members, a list of these carries nothing but its length.
struct RopeData {};

struct GridColorData {};

struct RopesData {
  std::vector<RopeData> ropeDatas;
};

struct LevelCameraData {
  Vec3 position{}, rotation{};
  float fov{};
};

// Separate from the Door that play uses. Nothing here ties iceCount to hasIce, or movingDoorOrder
// to hasMovingDoorLock, so a reader must test the flag and not the number.
struct DoorData {
  Vec3 position{}, rotation{};
  int doorPartCount{}, blockType{};
  bool hasStar{}, isSwitchDoor{}, isSwitchDoorOff{}, hasIce{};
  int iceCount{};
  bool hasMovingDoorLock{};
  int movingDoorOrder{};
  bool hasColorChanger{};
  std::vector<int> colorChangerBlockTypes;
};

struct LevelDoorsData {
  bool inverseMovingDoorDirection{};
  std::vector<DoorData> doors;
};

struct BlockadeData {
  Vec3 position{}, rotation{}, scale{};
  int blockType{}, blendValue{};
};

struct LevelBlockadesData {
  std::vector<BlockadeData> blockades;
};

struct BlockGroupLevelElementData {
  int levelElementType{}, iceCount{}, lockCount{};
  float timerBombDuration{};
  bool curtainIsClosed{};
  RopesData ropesData;
  int scissorsColorType{};
};

struct JoinedGroupData {
  bool isMemberOfJoinedGroup{};
  int groupIndex{};
};

// blockType 0 is also the default, so only hasLayer tells a layer of type 0 from none.
struct LayerData {
  bool hasLayer{};
  int blockType{};
};

struct BlockGroupData {
  Vec3 position{}, rotation{};
  int blockGroupType{}, blockType{};
  bool isOneWayMovementActive{};
  int wayDirection{};
  BlockGroupLevelElementData blockGroupLevelElementData;
  JoinedGroupData joinedGroupData;
  LayerData layerData;
  bool isBlocker{}, isBlockerFixed{}, isBlockerCounterActive{};
  int blockerCounter{};
};

struct LevelBlockGroupsData {
  std::vector<BlockGroupData> blockGroupDatas;
};

struct CrateData {
  Vec3 position{}, rotation{};
  int crateType{}, counter{};
};

struct LevelCratesData {
  std::vector<CrateData> levelCrateDatas;
};

struct LevelDataPureClass {
  Vec2Int gridSize{};
  std::vector<Vec2Int> hiddenGridCoords;
  std::vector<GridColorData> gridColorDatas;
  LevelCameraData levelCameraData;
  LevelDoorsData levelDoorsData;
  LevelBlockadesData levelBlockadesData;
  LevelBlockGroupsData levelBlockGroupsData;
  LevelCratesData levelCratesData;
};

struct LevelDataQMV : BaseConfig {
  std::string id;
  LevelDataPureClass levelDataPureClass;
};

}  // namespace Vorn::Imported
