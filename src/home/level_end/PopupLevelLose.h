#pragma once
#include "home/level_end/LevelResultPopup.h"

namespace Vorn {

/// Offers another try. Closing it leads home.
class PopupLevelLose : public LevelResultPopup {
 public:
  Button* btnRetry = nullptr;

  void Build();
  void Start() override;
  void Show() override;
  void OnHideClick() override;

 private:
  void OnRetry();
  void OfferLives();
};

}  // namespace Vorn
