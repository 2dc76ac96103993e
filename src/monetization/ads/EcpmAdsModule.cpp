/*
 * Chooses between a default ads service and a list of priced ones, format by format. Formats
 * switched on by SetUseEcpm load through a timed walk down the list and show the best paying ad
 * that is loaded; the others go straight to the default.
 */
#include "monetization/ads/EcpmAdsModule.h"

#include <algorithm>

#include "engine/base/EnumName.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"

namespace Vorn {
namespace {
constexpr double SecondsPerOption = 2.5;
}

void EcpmAdsModule::SetUseEcpm(AdsEnum format, bool isUseEcpm) {
  if (isUseEcpm)
    m_EcpmFormats.insert(format);
  else
    m_EcpmFormats.erase(format);
}

// The default is added last for every format, so the result is never empty.
std::vector<EcpmAdsModule::Service> EcpmAdsModule::ServicesFor(AdsEnum format) const {
  auto services = IsUseEcpm(format) ? m_ListEcpmAds : std::vector<Service>{};
  services.push_back(m_DefaultAds);
  return services;
}

void EcpmAdsModule::Load(AdsEnum format, AdsCallback loadCallback) {
  if (!IsUseEcpm(format)) return m_DefaultAds->Load(format, std::move(loadCallback));
  // One routine serves all formats, so a new walk replaces the one that is running.
  m_Loading.Stop();
  m_Loading = m_LoadRunner->StartRoutine(LoadWaterfall(format));
}

Routine EcpmAdsModule::LoadWaterfall(AdsEnum format) {
  std::vector<Service> reached;
  for (const Service& option : m_ListEcpmAds) {
    if (option->GetInfo(format).empty()) continue;
    // Relies on the list running from best to worst paying. With options at 10, 6 and 2 and a
    // loaded default at 7, the 10 is tried, and if it does not load the walk ends at the 6.
    if (m_DefaultAds->IsLoaded(format) && GetEcpm(format) > option->GetEcpm(format)) {
      Log::Info("{} Already Loaded default ads better ecpm: {}", EnumName(format), GetEcpm(format));
      co_return;
    }
    // Added before the check, so an option that is already loaded ends the walk without a second
    // load. Earlier options are looked at again because one may finish after its 2.5 seconds.
    reached.push_back(option);
    for (const Service& earlier : reached) {
      if (!earlier->IsLoaded(format)) continue;
      Log::Info("{} Already Loaded ads ecpm: {}", EnumName(format), earlier->GetEcpm(format));
      co_return;
    }
    Log::Info("{} Load ads ecpm:{}", EnumName(format), option->GetEcpm(format));
    option->Load(format);
    co_await RealSeconds(SecondsPerOption);
  }
}

void EcpmAdsModule::Show(AdsEnum format, AdsCallback showCallback) {
  Service best = m_DefaultAds;
  if (IsUseEcpm(format)) {
    // Any loaded option beats a default that is not loaded, and on equal Ecpm the earlier choice
    // stays. With nothing loaded, the default gets the call and answers it.
    for (const Service& option : m_ListEcpmAds)
      if (option->IsLoaded(format) && (!best->IsLoaded(format) || option->GetEcpm(format) > best->GetEcpm(format)))
        best = option;
    Log::Info("{} Show Best Ecpm: {}", EnumName(format), best->GetEcpm(format));
  }
  best->Show(format, std::move(showCallback));
}

void EcpmAdsModule::SetOnClick(AdsEnum format, const Action& clickCallback) {
  for (const Service& service : ServicesFor(format)) service->SetOnClick(format, clickCallback);
}

bool EcpmAdsModule::IsLoaded(AdsEnum format) const {
  return std::ranges::any_of(ServicesFor(format), [&](const Service& service) { return service->IsLoaded(format); });
}

void EcpmAdsModule::Hide(AdsEnum format) {
  for (const Service& service : ServicesFor(format)) service->Hide(format);
}

}  // namespace Vorn
