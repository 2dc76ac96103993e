#pragma once
#include <functional>
#include <optional>

#include "platform/NamedValues.h"

// The three services that events are reported to. Their callbacks come later, on the main thread.
namespace Vorn {

class AnalyticsSdk {
 public:
  enum class DependencyStatus { Available, Unavailable };
  static constexpr const char *ValueParameter = "value", *CurrencyParameter = "currency";

  virtual ~AnalyticsSdk() = default;
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) = 0;
  virtual std::string AppId() const = 0;
  /// The parameters are 64-bit integers, doubles and texts.
  virtual void LogEvent(const std::string& name, const NamedValues& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  /// A request that fails is not answered.
  virtual void RequestInstanceId(std::function<void(const std::string&)> onDone) = 0;
};

class SocialSdk {
 public:
  virtual ~SocialSdk() = default;
  /// `onDone` runs whether or not it worked.
  virtual void Initialize(std::function<void()> onDone) = 0;
  virtual bool IsInitialized() const = 0;
  virtual std::string AppId() const = 0;
  virtual std::string Version() const = 0;
  virtual void ActivateApp() = 0;
  virtual void SetAdvertiserTracking(bool isEnabled) = 0;
  virtual void SetAdvertiserIdCollection(bool isEnabled) = 0;
  virtual void LogAppEvent(const std::string& name, float valueToSum, const NamedValues& parameters) = 0;
  virtual void LogPurchase(float amount, const std::string& currency) = 0;
};

class AttributionSdk {
 public:
  struct Settings {
    std::string appToken;
    bool isSandbox = false;
    bool tracksPreinstall = false, writesLog = false, sendsInBackground = false, buffersEvents = false,
         opensDeferredLinks = false;
  };
  struct Event {
    std::string token;
    std::optional<float> revenue;
    std::string currency;
  };
  struct AdRevenue {
    std::string source;
    double revenue;
    std::string currency, network, unit, placement;
  };
  /// What brought the player here.
  struct Attribution {
    std::string network, campaign, creative;
  };

  virtual ~AttributionSdk() = default;
  virtual void Start(const Settings& settings) = 0;
  virtual std::string Version() const = 0;
  virtual void TrackThirdPartySharing(bool isEnabled) = 0;
  virtual void Track(const Event& event) = 0;
  virtual void TrackAdRevenue(const AdRevenue& ad) = 0;
  // These know nothing before Start.
  virtual std::string DeviceId() const = 0;
  virtual std::string AdvertisingId() const = 0;
  virtual std::optional<Attribution> GetAttribution() const = 0;
};

}  // namespace Vorn
