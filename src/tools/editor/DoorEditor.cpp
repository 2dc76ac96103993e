/*
 * Lets a door's queue of cups be filled and emptied by clicks, two cups at a time. The queue is
 * held twice, as runs of colour for the level's record and as cup nodes for the view, and AddCups
 * and RemoveCups change both together. Each also reports to the level editor's balance: queued
 * cups are taken from it and removed cups are given back.
 */
#include "tools/editor/DoorEditor.h"

#include "board/doors/DoorObject.h"
#include "core/config/GameConfig.h"
#include "engine/render/BoxCollider.h"
#include "tools/editor/GridElement.h"
#include "tools/editor/LevelEditorController.h"
#include "tools/editor/LevelEditorHelper.h"

namespace Vorn {
namespace {
constexpr int CupsPerClick = 2;
constexpr float CupSpacing = 0.4f;
}  // namespace

void DoorEditor::Build() {
  m_Renderer = &DoorObject::AddGate(*this);
  // Kept so that RemoveCups can restore the plain look once the queue is empty.
  matDoor = m_Renderer->material;
  // Smaller than in play, so that the four round a hole of one cell can each be clicked, and the hole too.
  m_Renderer->GetNode().scale = Vec3(0.75f);
  m_Renderer->GetNode().Add<BoxCollider>(Vec3(0.44f, 0.36f, 0.9f), Vec3(0, 0.18f, 0));
}

void DoorEditor::Init(GridElement& tile, Vorn::Direction direction) {
  Tile = &tile;
  Direction = direction;
}

Door DoorEditor::Record() const {
  return {.position = Tile->gridPos, .direction = Direction, .queueColors = QueueColors};
}

void DoorEditor::Update() { ReadModifierKeys(); }

void DoorEditor::ReadModifierKeys() {
  _isRemoveAction = LevelEditorHelper::IsShiftHeld();
  _isAddAction = LevelEditorHelper::IsAltHeld();
}

void DoorEditor::OnPointerDown(const PointerEvent&) {
  ReadModifierKeys();
  const Colors color = LevelEditorController::Instance()->CurrentDoorColor();
  // Without a chosen colour a click does nothing, not even a removal.
  if (color == Colors::Unk) return;
  // Alt wins when both keys are held.
  if (_isAddAction)
    AddCups(color);
  else if (_isRemoveAction && !IsEmpty())
    RemoveCups();
}

void DoorEditor::AddCups(Colors color) {
  LevelEditorController& editor = *LevelEditorController::Instance();
  if (editor.Balance(color).value_or(0) <= 0) return;
  auto& runs = QueueColors;
  // Only the first cups set the gate's look, so it shows the colour at the front of the queue. The
  // test has to come before a run is pushed.
  if (IsEmpty()) m_Renderer->material = BoardLook::BlockMaterial(color);
  // A click with the colour of the last run makes that run longer, so two clicks give one run of
  // 4. A different colour starts a new run, even if it occurs further forward.
  if (IsEmpty() || runs.back().color != color) runs.push_back({color, 0});
  runs.back().quantity += CupsPerClick;
  for (int i = 0; i < CupsPerClick; ++i) {
    Node& cup = editor.prefabBlockItem.Instantiate(*editor.parentBlockItems);
    BlockItems.emplace_back(&cup.Get<BlockItem>()->SetColor(color));
    // The new cup is already counted, so the first stands 0.4 from the gate, the second 0.8, and
    // so on.
    cup.SetWorldPosition(m_Renderer->GetNode().WorldPosition() +
                         ToVector3(Direction) * (CupSpacing * static_cast<float>(BlockItems.size())));
  }
  editor.UpdateColors(color, -CupsPerClick);
}

// The queue must not be empty. AddCups lengthens runs by whole clicks, so the last two cups share
// the colour of the last run.
void DoorEditor::RemoveCups() {
  for (int i = 0; i < CupsPerClick; ++i) {
    BlockItems.back()->GetNode().Destroy();
    BlockItems.pop_back();
  }
  PairColors& last = QueueColors.back();
  // Reported before the run can be popped, since `last` refers into the queue.
  LevelEditorController::Instance()->UpdateColors(last.color, CupsPerClick);
  last.quantity -= CupsPerClick;
  if (last.quantity <= 0) QueueColors.pop_back();
  if (IsEmpty()) m_Renderer->material = matDoor;
}

void DoorEditor::ClearQueue() {
  while (!IsEmpty()) RemoveCups();
}

}  // namespace Vorn
