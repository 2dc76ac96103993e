#pragma once
#include "core/ui/BasePopup.h"
#include "liveops/season_pass/views/MasterPassActivateButton.h"
#include "liveops/season_pass/views/MasterPassHeaderUI.h"
#include "liveops/season_pass/views/MasterPassScroller.h"

namespace Vorn {

/// The pass's page. Keys that the player has not seen yet are counted in when it opens.
class PopupMasterPass : public BasePopup, public MasterPassAccess {
 public:
  void Build();
  void Start() override;
  void Show() override;
  void Hide() override;

  void SetUI();
  void SetBlockAll(bool isActive) { SetActive(m_PanelBlockAll, isActive); }
  void OnPurchased();
  /// These two do nothing for a cell out of sight.
  void UpdateCellAt(int index);
  void FillProgressAt(int index, float start, float end, float duration);

 private:
  Routine MarkKeysSeen();
  Routine ShowPurchase();

  MasterPassScroller* m_Scroller = nullptr;
  MasterPassHeaderUI* m_Header = nullptr;
  MasterPassActivateButton* m_BtnActivate = nullptr;
  Node* m_PanelBlockAll = nullptr;
};

}  // namespace Vorn
