#pragma once
#include "core/config/BaseConfig.h"
#include "services/ab_test/ABTestConfig.h"
#include "services/analytics/AdjustAnalyticEventConfig.h"

namespace Vorn {

struct VersionConfig {
  std::string version = "1.0.0", abTest = "AB_20220414";
  void Fields(Archive& a);
};

/// A value that differs between the two kinds of phone.
struct PlatformConfig {
  std::string androidID, iosID;
};

/// Names one remote value.
struct RemoteConfigData {
  std::string keyName, remoteKeyAndroid, remoteKeyIOS, testValue;
  bool operator==(const RemoteConfigData&) const = default;
  void Fields(Archive& a);
};

/// content/services.json. Its secrets come from the build settings.
struct ServicesConfig : BaseConfig {
  ServicesConfig();

  bool isVersionByPlatform = false;
  std::string platform = "android";
  VersionConfig versionAndroid, versionIOS;
  std::vector<ABTestConfig> abTestConfigs;

  PlatformConfig adjustConfig;  ///< the attribution SDK's app tokens
  std::optional<AdjustAnalyticEventConfig> adjustEventConfig;
  std::optional<RemoteConfigData> remoteCustomEventFirebase;
  std::vector<RemoteConfigData> remoteConfigs;
  std::string firebaseSDKVersion;

  std::string emailSupport, privacyPolicy, chatWebhook;
  std::string attAnalyticHost, locationUrl;

  /// Null when there is none.
  const AdjustAnalyticEventConfig* EventTable() const { return adjustEventConfig ? &*adjustEventConfig : nullptr; }
  /// The tests of this platform.
  std::vector<const ABTestConfig*> GetListAbTestConfig() const;
  void SetActiveAbByVersion();
  const VersionConfig& GetPlatformVersion() const { return GetPlatformVersion(platform); }
  const VersionConfig& GetPlatformVersion(std::string_view name) const {
    return ToLower(name) == "ios" ? versionIOS : versionAndroid;
  }
  const std::vector<RemoteConfigData>& GetRemoteConfigs();

  void Fields(Archive& a);
};

}  // namespace Vorn
