#pragma once
#include "core/ui/BasePopup.h"
#include "home/popups/OneChoice.h"

namespace Vorn {

/// Refills the lives for gold, or gives one for a rewarded ad.
class PopupMoreLive : public BasePopup {
 public:
  /// Runs after lives were added here. It is kept until the next caller sets its own.
  Action onRefillLiveDone;

  /// A refill then walks the home queue again, and starts no level.
  static void ShowAtHome();

  void Build();
  void Start() override;
  void Show() override;
  void Hide() override;

 private:
  void Refresh();
  void OnRefill();
  void GrantLives(int count);

  Label *m_TxtLife = nullptr, *m_TxtTime = nullptr, *m_TxtRefillPrice = nullptr;
  Button *m_BtnRefill = nullptr, *m_BtnWatchAd = nullptr;
  OneChoice m_Choice;
};

}  // namespace Vorn
