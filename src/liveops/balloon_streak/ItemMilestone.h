#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListScroller.h"
#include "engine/ui/Slider.h"

namespace Vorn {

/// The stretch of the end-of-level strip that leads from one milestone's stop to the next milestone's chest.
class ItemMilestone : public CellView {
 public:
  /// Runs from one past the previous milestone's count to one past this one's, so that it fills as the wins come.
  Slider* slider = nullptr;
  /// On the stop where the stretch begins: once the chests before it are open, and at the very start of the strip.
  Node *iconChecked = nullptr, *iconCheckedFirst = nullptr;
  /// Behind a chest that is still to be opened.
  Node* iconTarget = nullptr;
  Label *txtLevel = nullptr, *textPrevLevel = nullptr;
  int levelTarget = 0;
  Image* chest = nullptr;
  Node* animBird = nullptr;

  void Build();
  void SetData(int milestone, int indexJump);
  /// Fills in the latest win, with the bird riding along.
  void RunValue(float duration);

 private:
  void FollowValue(float value);

  Image *m_StartStop = nullptr, *m_EndStop = nullptr;
  Tween m_Run;
};

}  // namespace Vorn
