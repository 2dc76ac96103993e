/*
 * Draws one cell of the board and keeps its look in step with m_State. Build makes the parts, and
 * SetState then shows or hides the slab and repaints the square, dropping any landing mark. The
 * controller lays blocks and doors on the cell through SetEditorBlock and SetBorder, while a click
 * removes or restores a cell that holds no block.
 */
#include "tools/editor/GridElement.h"

#include "board/blocks/BlockObject.h"
#include "board/doors/LineObject.h"
#include "engine/render/BoxCollider.h"
#include "tools/editor/DoorEditor.h"
#include "tools/editor/LevelEditorController.h"
#include "tools/editor/LevelEditorHelper.h"

namespace Vorn {
namespace {
/// In the order of GridState.
constexpr Color StateTints[] = {White.Alpha(0.1f), White.Alpha(0.9f), Black.Alpha(0.9f)};
constexpr Color MappingTint{0, 1, 0, 0.9f};
}  // namespace

// The slab is taken by index after GridTile::Build, so the base must be built first. SetState
// comes last because it uses both m_Slab and m_Square.
void GridElement::Build() {
  static const SharedMesh square = Share(Meshes::Flat(Meshes::RoundedRectangle(Vec2(0.9f), 0.11f), 0.005f));
  GridTile::Build();
  GetNode().Add<BoxCollider>(Vec3(1, 0.02f, 1));
  m_Slab = &GetNode().Child(0);
  m_Square = &AddMesh(*this, "square", square, {.isLit = false, .isTransparent = true, .order = -2});
  for (const auto& [direction, name] : Enumerators<Direction>()) {
    Node& side = GetNode().AddChild(std::string(name));
    side.rotation = Euler(0, YawOf(direction), 0);
    m_Sides[static_cast<int>(direction)] = &side;
  }
  SetState(GridState::Empty);
}

void GridElement::Init(Cell cell) {
  SetGridPos(cell);
  GetNode().name = fmt::format("Grid_{}_{}", cell.x, cell.y);
}

void GridElement::SetState(GridState state) {
  m_State = state;
  m_Slab->SetActive(state != GridState::None);
  SetMapping(false);
}

// Switching off goes back to the tint of m_State, so SetState must store the state before it calls
// this.
void GridElement::SetMapping(bool isOn) {
  m_Square->material.Edit()->color = isOn ? MappingTint : StateTints[static_cast<int>(m_State)];
}

void GridElement::SetEditorBlock(BlockObject* block) {
  editorCurrentBlock = block;
  SetState(block ? GridState::Block : GridState::Empty);
}

void GridElement::SetBorder(DoorEditor& border, Direction direction) {
  // Local placement is kept so that the border takes on the turn of its side node.
  border.GetNode().SetParent(*m_Sides[static_cast<int>(direction)], Keep::LocalPlacement);
  border.Init(*this, direction);
  LevelEditorController::Instance()->Borders.emplace_back(&border);
}

void GridElement::OnPointerDown(const PointerEvent&) {
  // A tray's cells stay as they are until it is deleted.
  if (editorCurrentBlock) return;
  LevelEditorController& editor = *LevelEditorController::Instance();
  editor.ReadModifierKeys();
  if (editor.m_isClickedToDelete)
    SetState(GridState::None);
  else if (editor.m_isClickedToAdd)
    SetState(GridState::Empty);
}

}  // namespace Vorn
