#pragma once
#include "core/ui/ScreenBehaviour.h"

namespace Vorn {

/// The help button of the pass, and the page that it opens.
class PanelMasterPassTutorial : public ScreenBehaviour {
 public:
  void Build(Vec2 buttonPosition);
  void Start() override;
  void OnDisable() override { SetActive(m_PanelContent, false); }

 private:
  Button *m_BtnTutorial = nullptr, *m_BtnNext = nullptr, *m_BtnClose = nullptr;
  Node* m_PanelContent = nullptr;
};

}  // namespace Vorn
