#pragma once
#include "engine/scene/Node.h"

namespace Vorn {

/// While one of these is switched off, the pointer reaches nothing but canvases that have input of their own.
class EventSystem : public Component {
 public:
  static bool IsOn();
  void OnEnable() override { SetBlocking(false); }
  void OnDisable() override { SetBlocking(true); }
  void OnDestroy() override { SetBlocking(false); }

 private:
  void SetBlocking(bool isBlocking);
};

/// The top-most interface graphic that takes the pointer at that pixel, or else the nearest collider.
Node* Raycast(Vec2 pixel);

}  // namespace Vorn
