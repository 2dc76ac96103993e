#pragma once
#include "core/base/GameBehaviour.h"

namespace Vorn {

/// The hammer's model, which swings once and goes. Its animation calls the three events.
class Hammer : public GameBehaviour {
 public:
  /// It strikes this far beyond its own position, that long after it appears.
  static constexpr float Reach = 1.75f, SwingSeconds = 0.5f;

  void Build();
  void OnHammerDown();
  void ScaleOff();
  void DestroyHammer() { GetNode().Destroy(); }
};

}  // namespace Vorn
