#pragma once
#include "core/config/HybridConfig.h"
#include "core/ui/ScreenUI.h"

namespace Vorn {

/// The classic home screen, whose pages swap in place. It has no play button and no popup queue; no scene ships with
/// it.
class ScreenMain : public ScreenUI {
 public:
  void Build();
  void Awake() override;
  Node& Page(TabType type) const { return *m_Pages.at(type); }

 private:
  void OnChooseTab();

  std::map<TabType, Node*> m_Pages;
  Node* m_ResourceUI = nullptr;
  Button* m_BtnSetting = nullptr;
};

}  // namespace Vorn
