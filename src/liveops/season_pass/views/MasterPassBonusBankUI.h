#pragma once
#include "engine/ui/Label.h"
#include "liveops/season_pass/views/MasterPassBehaviour.h"

namespace Vorn {

/// The last row of the track, where spare keys turn into gold for those who bought the pass.
class MasterPassBonusBankUI : public MasterPassBehaviour {
 public:
  void Build();
  void SetUI();
  void OnEnable() override { SetUI(); }
  void Start() override;

 private:
  Button* m_Btn = nullptr;
  Label *m_TxtProgress = nullptr, *m_TxtGold = nullptr, *m_TxtTooltip = nullptr;
  Image* m_ImgProgress = nullptr;
  Node *m_PanelTooltip = nullptr, *m_PanelLock = nullptr, *m_PanelLockActivate = nullptr;
};

}  // namespace Vorn
