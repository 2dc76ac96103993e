/*
 * Fills the configuration with templates, each a name and a function that builds the object on a
 * node. Nothing is built here; the functions run when a template is used, so this has to happen
 * before the board asks for its first object. Blocks and caps get one template per shape from
 * ForEveryShape, and the other objects a single one.
 */
#include "board/look/BoardTemplates.h"

#include "board/doors/DoorObject.h"
#include "board/grid/MapBorderObject.h"
#include "board/look/LightEffect.h"
#include "board/obstacles/BarrierObject.h"
#include "board/obstacles/BoomComponent.h"
#include "board/obstacles/CapObject.h"
#include "board/obstacles/ConnectObject.h"
#include "board/obstacles/Hammer.h"
#include "board/obstacles/KeyLock.h"
#include "core/config/GameConfig.h"

namespace Vorn {
namespace {
template <class T>
ShapeTemplates ForEveryShape() {
  ShapeTemplates templates;
  // The builder captures the shape by value because it runs long after the loop variable is gone.
  // The shape's name is appended to the type's, which keeps the template names distinct.
  for (const auto& [shape, name] : Enumerators<ShapeTypes>())
    templates[shape] = {fmt::format("{}{}", TypeName<T>(), name), [shape](Node& node) { node.Add<T>().Build(shape); }};
  return templates;
}
}  // namespace

void InstallBoardTemplates(GameConfig& config) {
  GamePrefabs& prefabs = config.gamePrefabs;
  prefabs.tilePrefab = Template::Of<GridTile>();
  prefabs.doorPrefab = Template::Of<DoorObject>();
  prefabs.blockItemPrefab = Template::Of<BlockItem>();
  prefabs.borderPrefab = {"Border", [](Node& node) { node.Add<MapBorderObject>(); }};
  prefabs.connectPrefab = Template::Of<ConnectObject>();
  prefabs.barrierPrefab = Template::Of<BarrierObject>();
  prefabs.blockPrefabs = ForEveryShape<BlockObject>();
  // In the order of LineObjectType.
  prefabs.linePrefabs = {Template::Of<StraightLine>(), Template::Of<CurveLine>()};

  GameplayConfig& gameplay = config.gameplayConfig;
  gameplay.prefabHammer = Template::Of<Hammer>();
  // Uses a plain function instead of a component type, since the effect is just a canvas with a
  // rig.
  gameplay.lightEffPrefab = {"LightEffect", BuildLightEffect};
  gameplay.keyPrefab = Template::Of<KeyObject>();
  gameplay.boomPrefab = Template::Of<BoomComponent>();
  gameplay.capObjects = ForEveryShape<CapObject>();
}

}  // namespace Vorn
