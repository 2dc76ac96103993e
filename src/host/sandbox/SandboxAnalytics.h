#pragma once
#include "host/sandbox/Journal.h"
#include "host/sandbox/StandIn.h"
#include "platform/Analytics.h"

// Each keeps a journal of what it is sent, in the folder that it is given.
namespace Vorn {

class SandboxAnalytics : public AnalyticsSdk, public StandIn {
 public:
  explicit SandboxAnalytics(const std::filesystem::path& folder)
      : m_Folder(folder), m_Journal(folder / "analytics.jsonl") {}

  // Affects just the answer to CheckAndFixDependencies. Events are journalled whether it is set or
  // not.
  bool failsToStart = false;

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) override;
  std::string AppId() const override { return "sandbox-analytics-app"; }
  void LogEvent(const std::string& name, const NamedValues& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void RequestInstanceId(std::function<void(const std::string&)> onDone) override;

 private:
  // Kept beside the journal for the file that holds the instance id. SandboxSocial has no such
  // file and so keeps no folder.
  std::filesystem::path m_Folder;
  Journal m_Journal;
};

class SandboxSocial : public SocialSdk, public StandIn {
 public:
  explicit SandboxSocial(const std::filesystem::path& folder) : m_Journal(folder / "social.jsonl") {}

  bool failsToStart = false;

  void Initialize(std::function<void()> onDone) override;
  // False until the answer to Initialize comes, and still false after it when failsToStart is set.
  bool IsInitialized() const override { return m_IsInitialized; }
  std::string AppId() const override { return "sandbox-social-app"; }
  std::string Version() const override { return "sandbox"; }
  void ActivateApp() override { m_Journal.Write("activate"); }
  void SetAdvertiserTracking(bool isEnabled) override;
  void SetAdvertiserIdCollection(bool isEnabled) override;
  void LogAppEvent(const std::string& name, float valueToSum, const NamedValues& parameters) override;
  void LogPurchase(float amount, const std::string& currency) override;

 private:
  Journal m_Journal;
  bool m_IsInitialized = false;
};

// Start must come before tracking. TrackThirdPartySharing is the exception, and is journalled as
// usual before it.
class SandboxAttribution : public AttributionSdk, public StandIn {
 public:
  explicit SandboxAttribution(const std::filesystem::path& folder)
      : m_Folder(folder), m_Journal(folder / "attribution.jsonl") {}

  void Start(const Settings& settings) override;
  std::string Version() const override { return "sandbox"; }
  void TrackThirdPartySharing(bool isEnabled) override;
  void Track(const Event& event) override;
  void TrackAdRevenue(const AdRevenue& ad) override;
  std::string DeviceId() const override;
  std::string AdvertisingId() const override;
  std::optional<Attribution> GetAttribution() const override;

 private:
  std::filesystem::path m_Folder;
  Journal m_Journal;
  // Set by Start and never cleared, so there is no way back to the dropping state.
  bool m_IsStarted = false;
};

}  // namespace Vorn
