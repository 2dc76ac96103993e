#pragma once
#include "core/base/Pool.h"
#include "core/events/Controller.h"

namespace Vorn {

/// The confetti of a win: the particle systems on its children, set off one after another.
class ConfettiGroup : public GameBehaviour, public IGroup {
 public:
  void Build();
  void LocateGroup() override { Pool::Set(this); }
  void ShowConfetti() { StartRoutine(IEShowConfetti()); }
  /// What is in the air falls on.
  void StopConfetti();

 private:
  Routine IEShowConfetti();
};

}  // namespace Vorn
