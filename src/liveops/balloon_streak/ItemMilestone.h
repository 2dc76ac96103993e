#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListScroller.h"

namespace Vorn {

/// The stretch of the end-of-level strip that leads from one milestone to the next one's chest.
class ItemMilestone : public CellView {
 public:
  void Build();
  void SetData(int milestone, int indexJump);
  /// Fills in the latest win, with the bird riding along.
  void RunValue(float duration);

 private:
  void ShowWins(float wins);

  Image *m_Fill = nullptr, *m_Chest = nullptr, *m_Stop = nullptr;
  Node *m_IconChecked = nullptr, *m_AnimBird = nullptr;
  Label *m_TxtLevel = nullptr, *m_TextPrevLevel = nullptr;
  Tween m_Run;
  float m_From = 0, m_To = 1, m_Wins = 0;
};

}  // namespace Vorn
