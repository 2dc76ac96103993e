/*
 * Opens and closes a popup by scaling its main panel, with signals for the start and the end.
 * Show, Hide and SetActive pass through Begin, which stops the previous animation and sets the
 * showing state and the input before any signal goes out.
 */
#include "core/ui/BasePopup.h"

#include "engine/tween/Motion.h"

namespace Vorn {
namespace {
constexpr float SmallScale = 0.5f;
}

kit::PopupFrame BasePopup::BuildFrame(const kit::PopupLook& look) {
  const kit::PopupFrame frame = kit::AddPopupFrame(*this, look);
  blackPanel = frame.dimmer;
  mainPanel = frame.panel;
  btnClose = frame.close;
  return frame;
}

std::string BasePopup::TweenID() const { return fmt::format("Anim{}", InstanceId()); }

void BasePopup::Awake() {
  SetEvent(btnClose, [this] { OnHideClick(); });
}

void BasePopup::Begin(bool isShowing) {
  // Without this, the end of an unfinished Hide could switch off a popup that has just been shown
  // again.
  Tweens::Kill(TweenID());
  SetShowing(isShowing);
  GetNode().GetOrAdd<CanvasGroup>().interactable = isShowing;
}

void BasePopup::Show() {
  Begin(true);
  GetNode().SetActive(true);
  SetActive(blackPanel, isShowBlackPanel);
  if (mainPanel) mainPanel->scale = Vec3(isHaveAnim ? SmallScale : 1);
  if (isHaveAnim && mainPanel)
    Tweens::Scale(*mainPanel, 1, TWEEN_TIME).SetEase(Ease::OutBack).SetId(TweenID()).OnComplete([this] {
      onShowDone.Emit();
    });
  else
    onShowDone.Emit();
  // Without an animation, onShowDone has already gone out by now.
  onShow.Emit();
  onHaveFocus.Emit(true);
}

void BasePopup::Hide() {
  if (!isHaveAnim || !mainPanel) return HideAtOnce();
  Begin(false);
  Tweens::Scale(*mainPanel, SmallScale, TWEEN_TIME).SetEase(Ease::InBack).SetId(TweenID()).OnComplete([this] {
    GetNode().SetActive(false);
    onHideDone.Emit();
  });
  onHide.Emit();
  onLostFocus.Emit(true);
}

void BasePopup::HideAtOnce() {
  Begin(false);
  GetNode().SetActive(false);
  onHideDone.Emit();
  onHide.Emit();
  onLostFocus.Emit(true);
}

void BasePopup::SetActive(bool isActive) {
  Begin(isActive);
  // A killed animation may have left the panel partly scaled.
  if (mainPanel) mainPanel->scale = Vec3(1);
  ScreenUI::SetActive(isActive);
}

}  // namespace Vorn
