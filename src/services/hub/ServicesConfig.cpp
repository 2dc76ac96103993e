/*
 * Fills the service settings and picks out the parts that apply to the current platform. Fields()
 * names what is exchanged with the JSON, while the constructor supplies the attribution tokens and
 * the chat webhook, which Fields() leaves out.
 */
#include "services/hub/ServicesConfig.h"

#include <BuildSettings.h>

namespace Vorn {

ServicesConfig::ServicesConfig()
    : adjustConfig{std::string(BuildSettings::ATTRIBUTION_TOKEN_ANDROID),
                   std::string(BuildSettings::ATTRIBUTION_TOKEN_IOS)},
      chatWebhook(BuildSettings::CHAT_WEBHOOK) {}

std::vector<const ABTestConfig*> ServicesConfig::GetListAbTestConfig() const {
  std::vector<const ABTestConfig*> tests;
  // The result points into abTestConfigs, so adding or removing tests makes it invalid. Without
  // versioning by platform, tests for other platforms are included too.
  for (const ABTestConfig& test : abTestConfigs)
    if (!isVersionByPlatform || test.IsPlatform(platform)) tests.push_back(&test);
  return tests;
}

void ServicesConfig::SetActiveAbByVersion() {
  if (!isVersionByPlatform) return;
  // Overwrites the flags read from the JSON: a test is active only if its key is the one named for
  // this platform. When versioning is off, the flags stay as loaded.
  for (ABTestConfig& test : abTestConfigs) test.IsActive = test.KeyName == GetPlatformVersion().abTest;
}

const std::vector<RemoteConfigData>& ServicesConfig::GetRemoteConfigs() {
  // Appends the custom-event entry once. The comparison covers all four fields, so an entry that
  // shares only its key name is still added beside the existing one.
  if (remoteCustomEventFirebase && std::ranges::count(remoteConfigs, *remoteCustomEventFirebase) == 0)
    remoteConfigs.push_back(*remoteCustomEventFirebase);
  return remoteConfigs;
}

void VersionConfig::Fields(Archive& a) {
  a("version", version);
  a("abTest", abTest);
}

void RemoteConfigData::Fields(Archive& a) {
  a("keyName", keyName);
  a("remoteKeyAndroid", remoteKeyAndroid);
  a("remoteKeyIOS", remoteKeyIOS);
  a("testValue", testValue);
}

void ServicesConfig::Fields(Archive& a) {
  a("isVersionByPlatform", isVersionByPlatform);
  a("platform", platform);
  a("versionAndroid", versionAndroid);
  a("versionIOS", versionIOS);
  a("abTestConfigs", abTestConfigs);
  a("adjustEventConfig", adjustEventConfig);
  a("remoteCustomEventFirebase", remoteCustomEventFirebase);
  a("remoteConfigs", remoteConfigs);
  a("firebaseSDKVersion", firebaseSDKVersion);
  a("emailSupport", emailSupport);
  a("privacyPolicy", privacyPolicy);
  a("attAnalyticHost", attAnalyticHost);
  a("locationUrl", locationUrl);
}

}  // namespace Vorn
