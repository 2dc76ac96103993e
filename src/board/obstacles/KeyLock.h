#pragma once
#include "board/look/BoardLook.h"
#include "engine/tween/Tween.h"

namespace Vorn {

class Rig;

/// The key that a block carries.
class KeyObject : public Component {
 public:
  void Build();
  void SetColor(Colors color) { m_Renderer->material = BoardLook::KeyLockMaterial(color); }
  void StopRotate();

 private:
  MeshRenderer* m_Renderer = nullptr;
  Tween m_RotateAnimation;
};

/// The padlock on a door.
class LockObj : public Component {
 public:
  void Build();
  void SetColor(Colors color) { m_Renderer->material = BoardLook::KeyLockMaterial(color); }
  void Unlock();

 private:
  MeshRenderer* m_Renderer = nullptr;
  Rig* m_Animator = nullptr;
};

}  // namespace Vorn
