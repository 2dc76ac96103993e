#pragma once
#include "engine/base/Ref.h"

namespace Vorn {

class ScreenInGame;

/// Holds the level's countdown for a popup. It resumes only a countdown that it stopped itself, and that still exists.
class LevelPause {
 public:
  void Begin();
  void End();

 private:
  Ref<ScreenInGame> m_Paused;
};

}  // namespace Vorn
