#pragma once
#include "core/base/BaseBehaviour.h"
#include "engine/ui/Image.h"

namespace Vorn {

/// A white strip along the bottom of its parent, for the banner to lie on.
class BannerAds : public BaseBehaviour {
 public:
  void Build() {
    GetNode().Place(BottomBand(0));
    GetNode().Add<Image>(Solid(White));
  }
  void SetBannerHeight(float height) { GetNode().sizeDelta.Edit()->y = height; }
};

/// A strip under the UI root, which AdsController sizes and switches with the banner.
class BannerAdsUI : public BannerAds {
 public:
  void Build() {
    BannerAds::Build();
    GetNode().SetActive(false);
  }
  void SetSize(float size) { SetBannerHeight(std::clamp(size, 100.f, 400.f)); }
};

}  // namespace Vorn
