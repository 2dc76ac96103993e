#pragma once
#include "board/level/LevelSO.h"
#include "board/look/TwoToneModel.h"
#include "core/base/GameBehaviour.h"

namespace Vorn {

class BlockObject;
class BoomComponent;
class CapObject;
class KeyObject;

/// A block's look: the tray, and the obstacles that it carries.
class BlockVisual : public GameBehaviour {
 public:
  Node* parentModels = nullptr;  ///< turned by the block's direction
  Node* parentLayerBlock = nullptr;
  Ref<KeyObject> keyObj;
  Ref<BoomComponent> boomObject;

  void Build(ShapeTypes shape);
  void Init(const BlockObject& block);
  void SetupColor();
  void SetDirection(Direction direction);
  void SetUpBlockAxis();
  void SetStone(bool isStone);
  /// Ice also hides the bomb, which stops it.
  void SetIce(int count, bool playAnimation);
  void SetHighlight(bool isOn);
  /// Keeps the shadow on the board while the block is that far above it.
  void SetLift(float height);
  void RunCapAnim(bool isOpen, bool animate);
  void StopCapAction();
  void StopBoomExplode();
  void RemoveKey() { keyObj = nullptr; }
  /// Takes off what a full tray no longer needs.
  void ShowFull();
  /// For a block outside play, which has no inner block: pictures a layer box's inner tray in its place.
  void CustomSpecialComponent();

  /// The world point of the ice count, the key, the bomb and a hammer's blow.
  Vec3 ReferencePoint() const;
  Vec3 SlotPosition(int slotId) const;
  float CupScale() const;

 private:
  void SetSpecialComponent();
  void SetKeyInfo(const KeyLockInfo& info);
  void SetCapInfo(bool isCap);
  void SetBoomExplodeInfo(int seconds);
  const TrayMeshes::Set& Models() const { return TrayMeshes::For(m_Shape); }

  const BlockObject* BlockController = nullptr;
  ShapeTypes m_Shape = ShapeTypes::One;
  TwoToneModel m_Tray;
  Node *m_TrayObj = nullptr, *m_StoneObj = nullptr, *m_IceObj = nullptr, *m_Shadow = nullptr;
  Node *m_VerticalObj = nullptr, *m_HorizontalObj = nullptr;
  Label* m_IceNumber = nullptr;
  Ref<CapObject> m_SpecialCap;
};

}  // namespace Vorn
