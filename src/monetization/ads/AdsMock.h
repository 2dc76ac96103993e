/*
 * Answers ad requests with fixed results and no SDK. The flag given at construction decides
 * whether loads succeed and whether ads count as loaded, while Show reports an ad watched to the
 * end whatever the flag says.
 */
#pragma once
#include "engine/Host.h"
#include "monetization/ads/IAdsService.h"

namespace Vorn {

/// Serves in the editor, and until the ads SDK may start.
class AdsMock : public IAdsService {
 public:
  explicit AdsMock(bool isTestLoaded) : m_IsTestLoaded(isTestLoaded) {}

  std::string GetInfo(AdsEnum) const override { return "AdsMock"; }
  bool IsAcceptGDPR() const override { return true; }
  void Load(AdsEnum, AdsCallback loadCallback) override {
    AdsStateData::SafeInvoke(std::move(loadCallback), m_IsTestLoaded ? AdsEventArgs::DONE : AdsEventArgs::FAIL);
  }
  void Show(AdsEnum, AdsCallback showCallback) override {
    AdsStateData::SafeInvoke(std::move(showCallback), AdsEventArgs::DONE_NO_SKIP);
  }
  bool IsLoaded(AdsEnum) const override { return m_IsTestLoaded; }
  void Hide(AdsEnum) override {}
  // Fifty density-independent units in pixels: 320 dpi gives 2 * 50 = 100.
  float GetBannerHeight() const override { return ThisDevice().dpi / 160 * 50; }

 private:
  bool m_IsTestLoaded;
};

}  // namespace Vorn
