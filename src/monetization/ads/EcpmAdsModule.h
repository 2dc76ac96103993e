#pragma once
#include <memory>
#include <set>

#include "engine/scene/Component.h"
#include "monetization/ads/IAdsService.h"

namespace Vorn {

/// Puts further ads services, the best paying first, in front of a default one.
class EcpmAdsModule : public IAdsService {
 public:
  using Service = std::shared_ptr<IAdsService>;

  EcpmAdsModule(Component& loadRunner, Service defaultAds, std::vector<Service> options)
      : m_LoadRunner(&loadRunner), m_DefaultAds(std::move(defaultAds)), m_ListEcpmAds(std::move(options)) {}
  ~EcpmAdsModule() override { m_Loading.Stop(); }

  void SetUseEcpm(AdsEnum format, bool isUseEcpm);
  bool IsUseEcpm(AdsEnum format) const { return m_EcpmFormats.contains(format); }

  std::string GetInfo(AdsEnum format) const override { return m_DefaultAds->GetInfo(format); }
  bool IsAcceptGDPR() const override { return m_DefaultAds->IsAcceptGDPR(); }
  /// A waterfall does not answer the callback.
  void Load(AdsEnum format, AdsCallback loadCallback = {}) override;
  void Show(AdsEnum format, AdsCallback showCallback = {}) override;
  void SetOnClick(AdsEnum format, const Action& clickCallback) override;
  bool IsLoaded(AdsEnum format) const override;
  void Hide(AdsEnum format) override;
  double GetEcpm(AdsEnum format) const override { return m_DefaultAds->GetEcpm(format); }
  float GetBannerHeight() const override { return m_DefaultAds->GetBannerHeight(); }

 private:
  /// Those that serve the format, the default one last.
  std::vector<Service> ServicesFor(AdsEnum format) const;
  Routine LoadWaterfall(AdsEnum format);

  Ref<Component> m_LoadRunner;
  Service m_DefaultAds;
  std::vector<Service> m_ListEcpmAds;
  RoutineHandle m_Loading;
  std::set<AdsEnum> m_EcpmFormats;
};

}  // namespace Vorn
