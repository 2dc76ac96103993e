#include "board/blocks/BlockVisual.h"

#include "board/blocks/BlockObject.h"
#include "board/obstacles/BoomComponent.h"
#include "board/obstacles/CapObject.h"
#include "board/obstacles/KeyLock.h"
#include "core/config/GameConfig.h"
#include "engine/ui/Label.h"

namespace Vorn {

void BlockVisual::Init(const BlockObject& block) {
  m_Block = &block;
  SetupColor();
  SetDirection(block.direction);
  SetSpecialComponent();
}

void BlockVisual::SetupColor() {
  if (m_Block->IsStone()) return;
  m_Tray.Paint(m_Block->IsLayerBlock() ? TrayMeshes::TwoTone{Models().innerTray} : Models().tray, m_Block->listColor,
               m_Block->specialInfo.isLayerBox);
}

void BlockVisual::SetDirection(Direction direction) {
  // An inner block turns with its box.
  parentModels->rotation = Euler(0, m_Block->IsLayerBlock() ? 0 : 90.f * static_cast<int>(direction), 0);
}

void BlockVisual::SetSpecialComponent() {
  const BlockSpecial& special = m_Block->specialInfo;
  SetUpBlockAxis();
  SetStone(special.isStone);
  SetKeyInfo(special.keyLockInfo);
  SetCapInfo(special.isCapActive && !special.isStone);
  SetBoomExplodeInfo(special.timeExplode);
  SetIce(special.iceCount, false);
  m_Shadow->SetActive(!m_Block->IsLayerBlock());
}

void BlockVisual::SetUpBlockAxis() {
  const BlockAxis axis = m_Block->specialInfo.blockAxis;
  const bool isTurned = static_cast<int>(m_Block->direction) % 2 != 0;
  m_VerticalObj->SetActive(axis == (isTurned ? BlockAxis::Horizontal : BlockAxis::Vertical));
  m_HorizontalObj->SetActive(axis == (isTurned ? BlockAxis::Vertical : BlockAxis::Horizontal));
}

void BlockVisual::SetStone(bool isStone) {
  m_TrayObj->SetActive(!isStone);
  m_StoneObj->SetActive(isStone);
}

void BlockVisual::SetKeyInfo(const KeyLockInfo& info) {
  if (!info.isActive || keyObj) return;
  keyObj = Config().gameplayConfig.keyPrefab.Instantiate(*parentModels).Get<KeyObject>();
  keyObj->GetNode().SetWorldPosition(ReferencePoint());
  keyObj->SetColor(info.color);
}

void BlockVisual::SetCapInfo(bool isCap) {
  if (!isCap) return;
  if (!m_SpecialCap)
    m_SpecialCap = Config().gameplayConfig.GetCapPrefab(m_Shape)->Instantiate(*parentModels).Get<CapObject>();
  m_SpecialCap->SetColor(m_Block->listColor, m_Block->specialInfo.isLayerBox);
}

void BlockVisual::SetBoomExplodeInfo(int seconds) {
  if (seconds < 0 || boomObject) return;
  boomObject = Config().gameplayConfig.boomPrefab.Instantiate(*parentModels).Get<BoomComponent>();
  boomObject->GetNode().SetWorldPosition(ReferencePoint() + Vec3(0, 0.2f, 0));
  boomObject->SetTimer(seconds);
}

void BlockVisual::SetIce(int count, bool playAnimation) {
  const bool isShown = count > 0 && !m_Block->IsLayerBlock();
  m_IceObj->SetActive(isShown);
  SetActive(m_IceNumber, isShown);
  m_IceNumber->text = std::to_string(count);
  if (playAnimation) BoardLook::ChipIce(*m_IceNumber);
  SetActive(boomObject, count <= 0);
}

void BlockVisual::SetHighlight(bool isOn) {
  for (MeshRenderer* renderer : m_Tray.renderers) renderer->outlineWidth = isOn ? 0.07f : 0;
}

void BlockVisual::SetLift(float height) { m_Shadow->position.y = 0.01f - height; }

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
  StopBoomExplode();
  if (m_SpecialCap) m_SpecialCap->GetNode().Destroy();
  for (Node* part : {m_Shadow, m_VerticalObj, m_HorizontalObj}) part->SetActive(false);
}

Vec3 BlockVisual::ReferencePoint() const { return m_IceNumber->GetNode().Parent()->WorldPosition(); }

Vec3 BlockVisual::SlotPosition(int slotId) const {
  return parentModels->ToWorld(TrayMeshes::SlotCentre(m_Shape, slotId, m_Block->IsLayerBlock()));
}

float BlockVisual::CupScale() const { return m_Block->IsLayerBlock() ? 0.85f : 1; }

}  // namespace Vorn
