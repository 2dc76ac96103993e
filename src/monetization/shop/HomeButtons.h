#pragma once
#include "core/ui/EventShowHome.h"
#include "core/ui/ScreenBehaviour.h"
#include "kit/SideButton.h"

namespace Vorn {

/// Opens the current offer; hidden while there is none.
class ButtonBaseUserSegment : public ScreenBehaviour {
 public:
  void Build();
  void OnUpdateUI();
  void Awake() override;

 private:
  kit::SideButton m_Parts{};
};

/// Opens the no-ads offer, which also opens by itself every few levels.
class ButtonNoAds : public ScreenBehaviour, public IEventShowHome {
 public:
  void Build();
  void Awake() override;

  int Priority() const override { return 5; }
  bool IsNeedShow() override;
  void OnShow() override;

 private:
  void UpdateVisibility();

  Button* m_BtnNoAds = nullptr;
};

}  // namespace Vorn
