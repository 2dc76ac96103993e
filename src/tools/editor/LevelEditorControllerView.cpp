// The editor's scene, and its camera.
#include "board/look/BoardLook.h"
#include "board/look/Scenery.h"
#include "core/base/Pool.h"
#include "core/config/GameConfig.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "tools/editor/BlockEditorManager.h"
#include "tools/editor/DoorEditor.h"
#include "tools/editor/EditorLayout.h"
#include "tools/editor/GridElement.h"
#include "tools/editor/LevelEditorController.h"
#include "tools/editor/LevelEditorHelper.h"
#include "tools/editor/SetUpMap.h"

namespace Vorn {
namespace {
constexpr float CameraDistance = 36;
/// Cells of floor in sight round the board, for the doors and the first of their cups.
constexpr float QueueRoom = 2.2f;
constexpr float SmallestFramedSide = 5;
/// The floor reaches this far sideways at its own size.
constexpr float FloorHalfWidth = 9;
}  // namespace

void LevelEditorController::Build() {
  Pool::Set(this);
  mapPrefabsConfig.gridBorder = {Template::Of<DoorEditor>()};
  gridTile = Template::Of<GridElement>();
  prefabBlockItem = Config().gamePrefabs.blockItemPrefab;
  m_CurrentDoorColor = Colors::Unk;
  mainCamera = &GetNode().AddChild("Camera").Add<Camera>();
  mainCamera->GetNode().rotation = Euler(EditorLayout::CameraPitch, 0, 0);
  MeshRenderer& ground = *GetNode().Instantiate<Scenery>().ground;
  ground.material = Config().gameplayConfig.GetGroundMaterial();
  m_Ground = &ground.GetNode();
  m_GridsParent = &GetNode().AddChild("gridsParent");
  parentBlocksInBoard = &GetNode().AddChild("parentBlocksInBoard");
  parentBlockItems = &GetNode().AddChild("parentBlockItems");
  palette = &GetNode().Instantiate<BlockEditorManager>();
  // A canvas must be a root: it would take on its parent's placement.
  ui = &GetNode().Parent()->Instantiate<SetUpMap>();
}

void LevelEditorController::ReadModifierKeys() {
  m_isClickedToDelete = LevelEditorHelper::IsShiftHeld();
  m_isClickedToAdd = LevelEditorHelper::IsAltHeld();
}

void LevelEditorController::Update() {
  ReadModifierKeys();
  const auto onGround = [&](Vec2 pixel) { return mainCamera->RayThrough(pixel).AtHeight(0).value(); };
  const Vec2 last = std::exchange(m_LastPointer, Input::PointerPixel());
  if (Input::IsHeld(PointerButton::Middle) && !Input::WasPressed(PointerButton::Middle))
    m_Pan += onGround(last) - onGround(m_LastPointer);
  FrameBoard();
}

void LevelEditorController::FrameBoard() {
  using namespace EditorLayout;
  const Vec2 canvas = Screen::CanvasSize();
  const Vec2 cells = glm::max(Vec2(BoardSize()), SmallestFramedSide) + 2 * QueueRoom;
  const float worldPerUnit =
      std::max(cells.y / canvas.x, cells.x * Foreshortening() / (canvas.y - TopHeight - BottomHeight));
  mainCamera->orthographicSize = worldPerUnit * canvas.y / 2;

  // The board's middle lies midway between the bars, which is not the middle of the screen.
  const Vec3 focus = m_Pan + Vec3(0, 0, 1 - worldPerUnit * (BottomHeight - TopHeight) / 2 / Foreshortening());
  mainCamera->GetNode().position = focus - mainCamera->Forward() * CameraDistance;
  m_Ground->position = focus + Vec3(0, BoardLook::FloorHeight, 0);
  const float floorScale = std::max(1.f, mainCamera->HalfExtents().x / FloorHalfWidth);
  m_Ground->scale = {floorScale, 1, floorScale};
}

}  // namespace Vorn
