/*
 * Shows a block's state without deciding it: colours, direction and obstacles are read from the
 * BlockObject through a stored pointer. Init applies them all and may run again, so the key, lid
 * and bomb are created only if not there yet. Later changes come in through single calls such as
 * SetIce, RunCapAnim and SetLift. Slot positions are computed here as well, since they depend on
 * how the models are turned.
 */
#include "board/blocks/BlockVisual.h"

#include "board/blocks/BlockObject.h"
#include "board/look/BoardLook.h"
#include "board/obstacles/BoomComponent.h"
#include "board/obstacles/CapObject.h"
#include "board/obstacles/KeyLock.h"
#include "core/config/GameConfig.h"
#include "engine/ui/Label.h"

namespace Vorn {

void BlockVisual::Init(const BlockObject& block) {
  // Set first, because the setup steps below all read the block through this pointer.
  BlockController = &block;
  SetupColor();
  SetDirection(block.direction);
  SetSpecialComponent();
}

void BlockVisual::SetupColor() {
  if (BlockController->IsStone()) return;
  m_Tray.Paint(BlockController->IsLayerBlock() ? TrayMeshes::TwoTone{Models().innerTray} : Models().tray,
               BlockController->ListColor, BlockController->specialInfo.isLayerBox);
}

void BlockVisual::SetDirection(Direction direction) {
  // An inner block turns with its box.
  parentModels->rotation = Euler(0, BlockController->IsLayerBlock() ? 0 : 90.f * static_cast<int>(direction), 0);
}

void BlockVisual::SetSpecialComponent() {
  const BlockSpecial& special = BlockController->specialInfo;
  SetUpBlockAxis();
  SetStone(special.isStone);
  SetKeyInfo(special.keyLockInfo);
  SetCapInfo(special.isCapActive && !special.isStone);
  SetBoomExplodeInfo(special.timeExplode);
  // Ice follows the bomb because SetIce is what starts or holds it; the other way round, a new
  // bomb would miss the call.
  SetIce(special.iceCount, false);
  m_Shadow->SetActive(!BlockController->IsLayerBlock());
}

// Clearing the old children first lets this run again without stacking trays. The inner tray takes
// the last colour in the list.
void BlockVisual::CustomSpecialComponent() {
  parentLayerBlock->DestroyChildren();
  if (BlockController->specialInfo.isLayerBox && !BlockController->IsStone())
    AddMesh(*parentLayerBlock, "Inner", Models().innerTray,
            BoardLook::BlockMaterial(BlockController->ListColor.back()));
}

void BlockVisual::SetUpBlockAxis() {
  const BlockAxis axis = BlockController->specialInfo.blockAxis;
  // The arrows hang under the turned models, so an odd quarter turn swaps them. With direction 1
  // and a vertical axis the horizontal arrow is shown, and the 90 degree turn makes it point
  // vertically.
  const bool isTurned = static_cast<int>(BlockController->direction) % 2 != 0;
  m_VerticalObj->SetActive(axis == (isTurned ? BlockAxis::Horizontal : BlockAxis::Vertical));
  m_HorizontalObj->SetActive(axis == (isTurned ? BlockAxis::Vertical : BlockAxis::Horizontal));
}

void BlockVisual::SetStone(bool isStone) {
  m_TrayObj->SetActive(!isStone);
  m_StoneObj->SetActive(isStone);
}

void BlockVisual::SetKeyInfo(const KeyLockInfo& info) {
  // A key that is already there is kept as it is, colour included.
  if (!info.isActive || keyObj) return;
  keyObj = Config().gameplayConfig.keyPrefab.Instantiate(*parentModels).Get<KeyObject>();
  keyObj->GetNode().SetWorldPosition(ReferencePoint());
  keyObj->SetColor(info.color);
}

void BlockVisual::SetCapInfo(bool isCap) {
  if (!isCap) return;
  if (!m_SpecialCap)
    m_SpecialCap = Config().gameplayConfig.GetCapPrefab(m_Shape)->Instantiate(*parentModels).Get<CapObject>();
  // An existing lid is reused but painted again, so a second Init with new colours shows on it.
  m_SpecialCap->SetColor(BlockController->ListColor, BlockController->specialInfo.isLayerBox);
}

void BlockVisual::SetBoomExplodeInfo(int seconds) {
  // A negative time means no bomb; 0 still creates one.
  if (seconds < 0 || boomObject) return;
  boomObject = Config().gameplayConfig.boomPrefab.Instantiate(*parentModels).Get<BoomComponent>();
  boomObject->GetNode().SetWorldPosition(ReferencePoint() + Vec3(0, 0.2f, 0));
  boomObject->SetTimer(seconds);
}

void BlockVisual::SetIce(int count, bool playAnimation) {
  const bool isShown = count > 0 && !BlockController->IsLayerBlock();
  m_IceObj->SetActive(isShown);
  SetActive(m_IceNumber, isShown);
  m_IceNumber->text = std::to_string(count);
  if (playAnimation) BoardLook::ChipIce(*m_IceNumber);
  // This depends on the count and not on isShown, so the bomb of an inner block also waits for its
  // box's ice to go.
  if (boomObject) count <= 0 ? boomObject->Active() : boomObject->Deactivate();
}

void BlockVisual::SetHighlight(bool isOn) {
  for (MeshRenderer* renderer : m_Tray.renderers) renderer->outlineWidth = isOn ? 0.07f : 0;
}

// The shadow moves with the block, so the lift is taken off its local height. At a lift of 0.3 it
// sits at -0.29, which is 0.01 above the board.
void BlockVisual::SetLift(float height) { m_Shadow->position.Edit()->y = 0.01f - height; }

void BlockVisual::RunCapAnim(bool isOpen, bool animate) {
  if (m_SpecialCap) m_SpecialCap->Run(isOpen, animate);
}

void BlockVisual::StopCapAction() {
  if (m_SpecialCap) m_SpecialCap->Stop();
}

void BlockVisual::StopBoomExplode() {
  if (boomObject) boomObject->GetNode().Destroy();
}

void BlockVisual::ShowFull() {
  // The bomb goes first, so it cannot run on while the full tray flies off.
  StopBoomExplode();
  if (m_SpecialCap) m_SpecialCap->GetNode().Destroy();
  for (Node* part : {m_Shadow, m_VerticalObj, m_HorizontalObj}) part->SetActive(false);
}

Vec3 BlockVisual::ReferencePoint() const { return m_IceNumber->GetNode().Parent()->WorldPosition(); }

// The slot centre is local to the models node, so the result follows the block's current position
// and turn. It must be asked for again after either changes.
Vec3 BlockVisual::SlotPosition(int slotId) const {
  return parentModels->ToWorld(TrayMeshes::SlotCentre(m_Shape, slotId, BlockController->IsLayerBlock()));
}

float BlockVisual::CupScale() const { return BlockController->IsLayerBlock() ? 0.85f : 1; }

}  // namespace Vorn
