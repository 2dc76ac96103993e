#pragma once
#include "core/ui/ScreenBehaviour.h"
#include "home/screen/HomeTab.h"

namespace Vorn {

/// The tab that stands for the current page.
class BigHomeTab : public HomeTab {};

/// The classic screen's tab bar: one big tab moves to the slot that was clicked.
class BottomBar : public ScreenBehaviour {
 public:
  void Build();
  void Start() override;

 private:
  void ChooseSlot(int slot, float seconds);

  BigHomeTab* m_BigTab = nullptr;
  Node *m_ChooseTab = nullptr, *m_Layout = nullptr;
};

}  // namespace Vorn
