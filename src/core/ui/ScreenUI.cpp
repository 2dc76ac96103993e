/*
 * Shows and hides a screen, keeps its showing and focus flags, and sends the matching signals.
 * Show and Hide go through EffectUI and do nothing if the state already fits, while SetActive
 * switches at once and signals on every call.
 */
#include "core/ui/ScreenUI.h"

#include <algorithm>

#include "core/base/Pool.h"
#include "core/ui/EffectUI.h"

namespace Vorn {

void ScreenUI::SetEvent(Button* button, Action action) {
  // The list is looked up when the action is bound, so a button has to be in it before SetEvent.
  if (std::ranges::count(listButtonHideOnClick, button) == 0)
    return ScreenBehaviour::SetEvent(button, std::move(action));
  ScreenBehaviour::SetEvent(button, [button, action = std::move(action)] {
    SetActive(button, false);
    action();
  });
}

void ScreenUI::LocateScreen() {
  Pool::SetByOwnType(*this);
  // A node that starts out active counts as showing, without a signal.
  m_IsShow = GetNode().IsActiveSelf();
}

void ScreenUI::Show() {
  if (m_IsShow) return;
  SetShowing(true);
  for (Button* button : listButtonHideOnClick) SetActive(button, true);
  // If no effect runs, onShowDone goes out within this call, ahead of onShow.
  EffectUI::DoShowHide(*this, true, Guard([this](bool) { onShowDone.Emit(); }));
  onShow.Emit();
  onHaveFocus.Emit(true);
}

void ScreenUI::Hide() {
  if (!m_IsShow) return;
  SetShowing(false);
  EffectUI::DoShowHide(*this, false, Guard([this](bool) { onHideDone.Emit(); }));
  onHide.Emit();
  onLostFocus.Emit(true);
}

void ScreenUI::SetActive(bool isActive) {
  SetShowing(isActive);
  GetNode().SetActive(isActive);
  (isActive ? onShowDone : onHideDone).Emit();
  (isActive ? onShow : onHide).Emit();
  (isActive ? onHaveFocus : onLostFocus).Emit(false);
}

void ScreenUI::LostFocus() {
  if (std::exchange(m_IsFocus, false)) onLostFocus.Emit(false);
}

void ScreenUI::HaveFocus() {
  if (!std::exchange(m_IsFocus, true)) onHaveFocus.Emit(false);
}

}  // namespace Vorn
