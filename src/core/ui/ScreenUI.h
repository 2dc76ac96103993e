#pragma once
#include "core/ui/ScreenBehaviour.h"

namespace Vorn {

/// A view that is shown and hidden as a whole, and that the UI root stacks and focuses.
class ScreenUI : public ScreenBehaviour {
 public:
  // What UIGroup::ShowScreen puts away first.
  bool isHideAllOtherScreen = false;
  std::vector<Ref<ScreenUI>> listHideHaveEffect, listHideNoEffect;
  /// Switched off when clicked, and on again at every show.
  std::vector<Button*> listButtonHideOnClick;

  Signal<> onShow, onHide, onShowDone, onHideDone;
  /// True when caused by Show or Hide.
  Signal<bool> onHaveFocus, onLostFocus;

  bool IsShow() const { return m_IsShow; }
  bool IsHide() const { return !m_IsShow; }
  bool IsFocus() const { return m_IsFocus; }
  int ShowOrder() const { return m_ShowOrder; }
  void SetShowOrder(int order) { m_ShowOrder = order; }

  using GameBehaviour::SetActive;
  /// Shows or hides at once, without the effect.
  void SetActive(bool isActive) override;
  void SetEvent(Button* button, Action action) override;
  virtual bool IS_PAUSE_GAME() const { return true; }
  virtual void LocateScreen();
  virtual void Show();
  virtual void Hide();
  virtual void LostFocus();
  virtual void HaveFocus();
  void TestShow() { Show(); }
  void TestHide() { Hide(); }

 protected:
  void SetShowing(bool isShowing) { m_IsShow = m_IsFocus = isShowing; }

 private:
  bool m_IsShow = false, m_IsFocus = false;
  int m_ShowOrder = 0;
};

}  // namespace Vorn
