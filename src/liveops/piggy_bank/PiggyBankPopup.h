#pragma once
#include "core/ui/BasePopup.h"
#include "engine/ui/Slider.h"

namespace Vorn {

/// Shows what the bank holds, and sells it once that is enough.
class PiggyBankPopup : public BasePopup {
 public:
  void Build();
  void Awake() override;
  void Show() override;
  void Hide() override;
  void LoadInfo();

 private:
  void BuildShowcase();
  void BuildGauge();
  void PiggyBankAction();

  Label *m_TxtContent = nullptr, *m_TxtButtonAction = nullptr, *m_TxtCollect = nullptr;
  Label *m_TxtGoldRequire1 = nullptr, *m_TxtGoldRequire2 = nullptr, *m_TxtGoldAccumulate = nullptr;
  Slider* m_SliderAccumulate = nullptr;
  Node* m_Bubble = nullptr;  ///< the amount over the handle, kept inside the gauge near its ends
  Button* m_BtnAction = nullptr;
  Node *m_LightEffect = nullptr, *m_PurchaseButton = nullptr, *m_Reached = nullptr;
  std::vector<Node*> m_OpenEffects;
};

}  // namespace Vorn
