#pragma once
#include "core/ui/BasePopup.h"

namespace Vorn {

/// Asks for a store rating. Whoever opens it hears of the answer, either way, through `onHide`.
class PopupRating : public BasePopup {
 public:
  Button *btnNoThanks = nullptr, *btnLoveIt = nullptr;

  void Build();
  void Start() override;
  void RateApp();
};

}  // namespace Vorn
