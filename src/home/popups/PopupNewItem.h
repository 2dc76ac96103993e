#pragma once
#include "core/ui/BasePopup.h"

namespace Vorn {

/// Announces a helper or a board feature. After a moment, a tap anywhere closes it.
class PopupNewItem : public BasePopup {
 public:
  static constexpr const char* ID_POST_ACTION = "PopupNewItem";

  Image *imgTitle = nullptr, *imgIcon = nullptr;
  Label *textDescription = nullptr, *textTapToStart = nullptr;

  void Build();
  using BasePopup::Show;
  /// The icon is drawn 360 square. `isBlocker` is for a board feature.
  void Show(Sprite icon, std::string description, bool isBlocker);
  void DelayTapToStart();
  void OnHideClick() override;
};

}  // namespace Vorn
