#pragma once
#include "core/storage/JsonService.h"
#include "engine/json/Archive.h"
#include "engine/scene/Component.h"

namespace Vorn {

/// Where the device is. The texts are empty until a request has succeeded.
class IUserLocation {
 public:
  using Callback = std::function<void(bool)>;
  virtual ~IUserLocation() = default;
  virtual void RequestInfo(Callback callback) = 0;
  virtual std::string GetAddressInfo() const = 0;
  virtual std::string GetCountryName() const = 0;
  virtual std::string GetCountryCode() const = 0;
  virtual std::string GetRegion() const = 0;
  virtual bool IsRegionGDPR() const = 0;
  virtual bool IsHasInfo() const = 0;
};

struct CountryInfoIP {
  std::string ipAddress, countryCode, countryName, region;
  void Fields(Archive& a);
};

/// Asks a geolocation service about the device's public address.
class UserLocationIP : public IUserLocation {
 public:
  /// The content file of the regions and their countries.
  static constexpr const char* COUNTRY_REGION_DB = "regions.json";

  /// `host` runs its requests, and must own it. `url` is the lookup's address.
  UserLocationIP(Component& host, std::string url);

  void RequestInfo(Callback callback) override { m_Host.StartRoutine(Request(std::move(callback))); }
  std::string GetAddressInfo() const override { return m_Info.ipAddress; }
  std::string GetCountryName() const override { return m_Info.countryName; }
  std::string GetCountryCode() const override { return m_Info.countryCode; }
  /// The first region of content/regions.json that has the country.
  std::string GetRegion() const override;
  bool IsRegionGDPR() const override;
  bool IsHasInfo() const override { return m_IsHasInfo; }

 private:
  struct Region {
    std::string name;
    std::map<std::string, std::string> countries;  ///< names by lower-case code
    void Fields(Archive& a);
  };
  Routine Request(Callback callback);

  Component& m_Host;
  const std::string REQUEST_INFO_URL;
  IJsonService m_Jsoner;
  std::vector<Region> m_RegionDB;
  CountryInfoIP m_Info;
  bool m_IsHasInfo = false;
};

}  // namespace Vorn
