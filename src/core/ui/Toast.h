#pragma once
#include "core/events/Controller.h"
#include "engine/ui/Label.h"

namespace Vorn {

class BaseToast : public GameBehaviour {
 public:
  virtual bool IsShowing() const { return m_IsShowing; }
  virtual void Show() { SetActive(m_IsShowing = true); }
  virtual void Hide() { SetActive(m_IsShowing = false); }

 private:
  bool m_IsShowing = false;
};

/// A notice that floats up and goes by itself.
class ToastNotify : public BaseToast {
 public:
  void Build();
  ToastNotify& SetContent(std::string content);
  void Show() override;
  void ShowAdsNotReady() { SetContent("The ads is not ready").Show(); }

 private:
  Label* m_Text = nullptr;
};

class ToastGroup : public GameBehaviour, public IGroup {
 public:
  void Build();
  void LocateGroup() override;
  /// The active toasts among its children, collected on first use.
  const std::vector<Ref<BaseToast>>& ListToast();
  ToastNotify& Notify() { return *SingleGetChild<ToastNotify>(Search::IncludeInactive); }
  void HideAllToast();
};

}  // namespace Vorn
