#pragma once
#include "core/ui/BasePopup.h"
#include "engine/anim/Rig.h"

namespace Vorn {

/// Announces a hard level. A tap anywhere closes it.
class PopupHard : public BasePopup {
 public:
  Button* btnPanelHard = nullptr;
  Rig* skeletonGraphic = nullptr;

  void Build();
  void Show() override;
};

}  // namespace Vorn
