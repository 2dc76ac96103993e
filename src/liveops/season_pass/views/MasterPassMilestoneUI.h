#pragma once
#include "engine/ui/ListScroller.h"
#include "liveops/season_pass/views/MasterPassGiftUI.h"

namespace Vorn {

/// A milestone's stretch of the track, with its number.
class MasterPassLevelPanel : public MasterPassBehaviour {
 public:
  void Build();
  void SetUI(int level);
  Tween FillProgress(float start, float end, float duration);

 private:
  Label* m_TxtMilestone = nullptr;
  Image *m_PanelLevel = nullptr, *m_ImgProgress = nullptr;
  Node* m_PanelFree = nullptr;
};

/// A cell of the track: the banner at index 0, then the milestones, then the bonus bank.
class MasterPassMilestoneUI : public CellView, public MasterPassAccess {
 public:
  void Build();
  void SetUI(int index);
  Tween FillProgress(float start, float end, float duration) {
    return m_PanelLevel->FillProgress(start, end, duration);
  }

 private:
  MasterPassFreeGiftUI* m_FreeGiftUI = nullptr;
  MasterPassPremiumGiftUI* m_PremiumGiftUI = nullptr;
  MasterPassLevelPanel* m_PanelLevel = nullptr;
  Node *m_PanelHeader = nullptr, *m_PanelMilestone = nullptr, *m_PanelBonusBank = nullptr;
  Node *m_FrameCurrent = nullptr, *m_PanelLock = nullptr;
};

}  // namespace Vorn
