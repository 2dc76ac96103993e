#pragma once
#include "core/ui/ScreenUI.h"
#include "engine/ui/Image.h"

namespace Vorn {

/// Covers a scene switch.
class ScreenLoading : public ScreenUI {
 public:
  void Build();
  /// Calls back after `timeShow`, while it stays up a little longer with input off. Guard the callback.
  void ShowLoading(float timeShow, Action loadingDoneCallback, float startAmount);
  /// Calls back at once, and begins to fill after the end of `frameWait` + 1 frames.
  Routine ShowLoadingWaitFrame(int frameWait, float timeShow, Action loadingDoneCallback, float startAmount);
  void Hide() override;
  float Progress() const { return m_Progress->fillAmount; }

 private:
  void FillAndHide(float timeShow);
  Image* m_Progress = nullptr;
};

/// Blocks the game while a purchase is under way.
class ScreenLoadingIAP : public ScreenUI {
 public:
  Button* btnTemplate = nullptr;  ///< swallows taps
  void Build();
};

}  // namespace Vorn
