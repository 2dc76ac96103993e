#pragma once
#include "core/ui/ScreenUI.h"
#include "kit/PopupFrame.h"

namespace Vorn {

/// A screen that pops open over a dimmer. A subclass has a `Build()`, its template, which UIGroup runs once.
class BasePopup : public ScreenUI {
 public:
  Button* btnClose = nullptr;
  Node* blackPanel = nullptr;
  Node* mainPanel = nullptr;
  bool isHaveAnim = true, isShowBlackPanel = true;
  float TWEEN_TIME = 0.3f;

  /// Binds the close button; a subclass that extends it calls this first.
  void Awake() override;
  /// On a popup that is showing, replays the opening.
  void Show() override;
  /// The popup takes no input from here on, though it is seen a little longer.
  void Hide() override;
  using ScreenUI::SetActive;
  void SetActive(bool isActive) override;
  virtual void OnHideClick() { Hide(); }

  std::string TweenID() const;

 protected:
  /// For templates: adds the kit's frame, and sets the two panels and the close button from it.
  kit::PopupFrame BuildFrame(const kit::PopupLook& look);
  /// Hide without the animation.
  void HideAtOnce();

 private:
  void Begin(bool isShowing);
};

}  // namespace Vorn
