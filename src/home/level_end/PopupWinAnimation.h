#pragma once
#include "core/ui/BasePopup.h"
#include "engine/anim/Rig.h"
#include "engine/tween/Tween.h"

namespace Vorn {

/// The celebration between the last cup and the won popup.
class PopupWinAnimation : public BasePopup {
 public:
  std::vector<Rig*> animationDecors;
  Rig* animationLogo = nullptr;

  void Build();
  /// Leaves the board in view for a moment, celebrates, then opens the won popup.
  void Show() override;
  void Hide() override;
  void SetAnimations(bool isStart);
  static void SetAnimation(Rig& view, bool isStart, bool isLogo);

 private:
  void Celebrate();
  void Finish();

  Sequence m_Programme;
};

}  // namespace Vorn
