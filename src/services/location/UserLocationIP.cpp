/*
 * Looks up the country of the device's public address over HTTP and maps it to a region from a
 * table loaded at construction. Request stores a readable answer in m_Info and then reports
 * success or failure, while the getters read only what is stored.
 */
#include "services/location/UserLocationIP.h"

#include "engine/json/Content.h"
#include "engine/log/Log.h"
#include "engine/net/Fetch.h"

namespace Vorn {

UserLocationIP::UserLocationIP(Component& host, std::string url)
    : m_Host(host), REQUEST_INFO_URL(std::move(url)), m_RegionDB(LoadContent<std::vector<Region>>(COUNTRY_REGION_DB)) {}

Routine UserLocationIP::Request(Callback callback) {
  const HttpResponse response = co_await Fetch({.url = REQUEST_INFO_URL});
  const auto info = response.Ok() ? m_Jsoner.FromJson<CountryInfoIP>(response.text) : std::nullopt;
  if (response.Ok()) Log::Info("{}", response.text);
  if (info) {
    // Written only for a readable answer, so a later failed request leaves the earlier country in
    // place.
    m_Info = *info;
    m_IsHasInfo = true;
  } else {
    Log::Error("Error get location info: {}", response.Ok() ? "the answer cannot be read" : response.error);
  }
  if (callback) callback(info.has_value());
}

std::string UserLocationIP::GetRegion() const {
  // The table's keys are lower case, so an answer of "DE" is looked up as "de".
  for (const Region& region : m_RegionDB)
    if (region.countries.contains(ToLower(m_Info.countryCode))) return region.name;
  return {};
}

bool UserLocationIP::IsRegionGDPR() const { return ThisDevice().isEditor || GetRegion() == "gdpr"; }

void UserLocationIP::Region::Fields(Archive& a) {
  a.Required("name", name);
  a.Required("countries", countries);
}

void CountryInfoIP::Fields(Archive& a) {
  a("ipAddress", ipAddress);
  a("countryCode", countryCode);
  a("countryName", countryName);
  a("region", region);
}

}  // namespace Vorn
