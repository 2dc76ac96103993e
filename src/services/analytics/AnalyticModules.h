#pragma once
#include <deque>
#include <map>

#include "services/analytics/AnalyticEvent.h"
#include "services/analytics/AnalyticSaveData.h"

namespace Vorn {

class AdjustAnalyticEventConfig;
class ISetUpSdkService;

/// One destination of tracked events.
class IAnalyticEvent {
 public:
  virtual ~IAnalyticEvent() = default;
  /// Before the table is given; the modules here need nothing then.
  virtual void Init() {}
  /// The table may be null, and must outlive the module.
  virtual void Init(const AdjustAnalyticEventConfig* table) = 0;
  /// Sends what was held back, if the SDK is ready by now.
  virtual void PushCachedEvents() {}
  virtual void PushEvent(const std::string& eventName, float value, const AnalyticParams& params) = 0;
  virtual void SetUserProperty(const std::string& /*name*/, const std::string& /*value*/) {}

  bool IsDisable = false;
};

/// An event that waits for its SDK.
struct AnalyticEventData {
  std::string eventName;
  float value = 1;
  AnalyticParams param;
};

class BaseAnalyticModule : public IAnalyticEvent {
 public:
  /// How many events wait for an SDK that is not ready; the oldest go first.
  static constexpr std::size_t MaxCachedEvents = 1000;

  void Init(const AdjustAnalyticEventConfig* table) override { InitEventConfig(table); }
  void InitEventConfig(const AdjustAnalyticEventConfig* table) { m_EventConfig = table; }

 protected:
  /// The once-only record, shared by every module.
  static AnalyticSaveData& AnalyticData();
  bool IsPushedUniqueEvent(const std::string& eventName, AnalyticDataParamType type) const {
    return AnalyticData().IsPushedEvent(eventName, type);
  }
  /// Remembers the event as sent to this SDK, and saves that at once.
  void AddAnalyticSaveData(const std::string& eventName, AnalyticDataParamType type);
  /// True for a once-only event that this SDK has had. Otherwise it counts as sent from now on.
  bool CheckPushedUniqueEvent(const std::string& eventName, AnalyticDataParamType type);
  /// Keeps an event for later, making room when the cache is full.
  void Cache(std::string_view moduleName, AnalyticEventData event);
  /// Empties the cache through PushEvent, which may fill it again.
  void PushAgain(std::string_view moduleName);

 private:
  const AdjustAnalyticEventConfig* m_EventConfig = nullptr;
  std::deque<AnalyticEventData> m_ListCachedEvents;
  bool m_HasWarnedFull = false;  ///< since the cache was last emptied
};

/// Writes to the log.
class AnalyticEventMock : public BaseAnalyticModule {
 public:
  void PushEvent(const std::string& eventName, float value, const AnalyticParams& params) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
};

/// The social SDK gets every event.
class FBAnalyticEvent : public BaseAnalyticModule {
 public:
  void PushCachedEvents() override;
  void PushEvent(const std::string& eventName, float value, const AnalyticParams& params) override;
};

/// The analytics SDK gets the events that are not ignored, and the user properties.
class FirebaseAnalyticModule : public BaseAnalyticModule {
 public:
  FirebaseAnalyticModule(const ISetUpSdkService& setUp, std::vector<std::string> ignoredEvents)
      : m_FirebaseSDK(setUp), m_ListIgnoredEvent(std::move(ignoredEvents)) {}

  bool IsFirebaseReady() const;
  void RequestPseudoId(std::function<void(const std::string&)> onDone) const;

  void PushCachedEvents() override;
  void PushEvent(const std::string& eventName, float value, const AnalyticParams& params) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

 private:
  const ISetUpSdkService& m_FirebaseSDK;
  std::vector<std::string> m_ListIgnoredEvent;
  std::map<std::string, std::string> m_CacheSetProperty;
};

/// The attribution SDK gets the events that have a token, once it has started: it drops what comes before.
class AdjustAnalyticModule : public BaseAnalyticModule {
 public:
  static constexpr const char* ADJUST_SAND_BOX = "ADJUST_SAND_BOX";

  std::string AppID;
  std::map<std::string, std::string> DictEvent;  ///< each event's token

  void InitAdjust(const std::string& androidID, const std::string& iosID);
  void EnableThirdPartySharing() const;
  /// The events whose value is revenue.
  void SetListEventRev(std::vector<std::string> names) { m_ListEventRev = std::move(names); }
  /// The token for purchases; empty when there is none.
  std::string GetIAPEventId() const;

  void PushCachedEvents() override;
  void PushEvent(const std::string& eventName, float value, const AnalyticParams& params) override;

 private:
  std::vector<std::string> m_ListEventRev;
  bool m_IsStarted = false;
};

}  // namespace Vorn
