/*
 * Hands tracked events to outside SDKs, one module for each, or to the log. An event that meets an
 * SDK that is not ready is cached, and runs through PushEvent again once PushCachedEvents finds
 * the SDK ready. The analytics and attribution modules also consult the once-only record, which
 * they share but which is kept by SDK type. That check marks the event as sent, so it has to
 * follow the readiness check: an event marked before it was cached would be refused on its replay.
 */
#include "services/analytics/AnalyticModules.h"

#include "core/base/Pool.h"
#include "core/events/EventController.h"
#include "engine/Host.h"
#include "engine/json/NamedValuesJson.h"
#include "engine/log/Masked.h"
#include "platform/Analytics.h"
#include "platform/Preferences.h"
#include "services/analytics/AdjustAnalyticEventConfig.h"
#include "services/analytics/SetUpSdk.h"

namespace Vorn {
namespace {
/// The analytics SDK knows three types.
template <class T>
AnalyticParams::Value Widened(const T& value) {
  // Integers of any width become 64-bit and a float becomes a double; whatever is neither passes
  // unchanged.
  Log::Info("Parameter type: {}", TypeName<T>());
  if constexpr (std::is_integral_v<T>)
    return std::int64_t{value};
  else if constexpr (std::is_floating_point_v<T>)
    return double{value};
  else
    return value;
}

}  // namespace

AnalyticSaveData& BaseAnalyticModule::AnalyticData() { return Pool::Get<AnalyticSaveData>(); }

void BaseAnalyticModule::AddAnalyticSaveData(const std::string& eventName, AnalyticDataParamType type) {
  AnalyticData().AddData(eventName, type);
  EventController::RaiseEvent(EventList::Service::ON_ADD_ANALYTIC_SAVE_DATA);
}

// Without a table, or without a row for the event, nothing counts as once-only. Call this just
// before sending: the first call for a unique event records it and returns false, and the next one
// returns true.
bool BaseAnalyticModule::CheckPushedUniqueEvent(const std::string& eventName, AnalyticDataParamType type) {
  const auto* row = m_EventConfig ? m_EventConfig->GetEventParam(eventName) : nullptr;
  if (!row || !row->param.isUnique) return false;
  if (IsPushedUniqueEvent(eventName, type)) return true;
  AddAnalyticSaveData(eventName, type);
  return false;
}

void BaseAnalyticModule::Cache(std::string_view moduleName, AnalyticEventData event) {
  if (m_ListCachedEvents.size() >= MaxCachedEvents) {
    // The exchange sets the flag while reading it, so a long wait gives one warning and not one
    // for each lost event. PushAgain resets it.
    if (!std::exchange(m_HasWarnedFull, true))
      Log::Warning("{} keeps only the latest {} events; the oldest go first", moduleName, MaxCachedEvents);
    m_ListCachedEvents.pop_front();
  }
  m_ListCachedEvents.push_back(std::move(event));
}

void BaseAnalyticModule::PushAgain(std::string_view moduleName) {
  m_HasWarnedFull = false;
  if (m_ListCachedEvents.empty()) return;
  Log::Info("{} cached events: {}", moduleName, m_ListCachedEvents.size());
  // The deque is swapped out before the loop because PushEvent may call Cache, which would
  // otherwise change the container being walked. Events that are held back again land in the fresh
  // deque in their old order.
  for (const auto& [name, value, params] : std::exchange(m_ListCachedEvents, {})) PushEvent(name, value, params);
}

void AnalyticEventMock::PushEvent(const std::string& eventName, float, const AnalyticParams& params) {
  if (!IsDisable) Log::Info("AnalyticMockEvent {}: {}", eventName, ToJson(NamedValuesJson{params}));
}

void AnalyticEventMock::SetUserProperty(const std::string& name, const std::string& value) {
  if (!IsDisable) Log::Info("AnalyticMock SetUserProperty: {}; {}", name, value);
}

void FBAnalyticEvent::PushCachedEvents() {
  if (!IsDisable && Host().social->IsInitialized()) PushAgain("Social");
}

void FBAnalyticEvent::PushEvent(const std::string& eventName, float value, const AnalyticParams& params) {
  // A disabled module drops the event rather than caching it, so enabling the module later does
  // not bring it back.
  if (IsDisable) return;
  if (!Host().social->IsInitialized()) {
    Log::Info("Social SDK is not ready for {}", eventName);
    return Cache("Social", {eventName, value, params});
  }
  Log::Info("Social event {}: {}", eventName, value);
  Host().social->LogAppEvent(eventName, value, params);
}

bool FirebaseAnalyticModule::IsFirebaseReady() const { return m_FirebaseSDK.IsReady(); }

void FirebaseAnalyticModule::RequestPseudoId(std::function<void(const std::string&)> onDone) const {
  Host().analytics->RequestInstanceId(std::move(onDone));
}

void FirebaseAnalyticModule::PushCachedEvents() {
  if (IsDisable || !IsFirebaseReady()) return;
  PushAgain("Analytics");
  if (!m_CacheSetProperty.empty()) Log::Info("Analytics cached properties: {}", m_CacheSetProperty.size());
  // Properties follow the cached events. The map held one value for each name, so only the latest
  // one set during the wait is sent.
  for (const auto& [name, value] : std::exchange(m_CacheSetProperty, {})) SetUserProperty(name, value);
}

void FirebaseAnalyticModule::PushEvent(const std::string& eventName, float value, const AnalyticParams& params) {
  if (IsDisable) return;
  if (!IsFirebaseReady()) {
    Log::Info("Analytics SDK is not ready for {}", eventName);
    return Cache("Analytics", {eventName, value, params});
  }
  // The ignore list and the once-only check use the name as the game gives it. Only the final call
  // rewrites it: "level start-1" goes out as "level_start_1".
  if (std::ranges::count(m_ListIgnoredEvent, eventName) > 0) return;
  if (CheckPushedUniqueEvent(eventName, AnalyticDataParamType::Firebase)) return;

  // An int parameter called "level" takes the place of the caller's value: with level 12 the value
  // sent is 12.0.
  if (const int* level = params.Find<int>("level")) value = static_cast<float>(*level);
  AnalyticParams sent{{AnalyticsSdk::ValueParameter, double{value}}, {AnalyticsSdk::CurrencyParameter, "USD"}};
  for (const auto& [name, entry] : params)
    sent.Set(name, std::visit([](const auto& plain) { return Widened(plain); }, entry));
  Log::Info("Analytics event {}: {}", eventName, value);
  Host().analytics->LogEvent(ReplaceAll(ReplaceAll(eventName, " ", "_"), "-", "_"), sent);
}

void FirebaseAnalyticModule::SetUserProperty(const std::string& name, const std::string& value) {
  if (IsDisable) return;
  if (IsFirebaseReady())
    Host().analytics->SetUserProperty(name, value);
  else
    m_CacheSetProperty[name] = value;
}

void AdjustAnalyticModule::InitAdjust(const std::string& androidID, const std::string& iosID) {
  // Every platform other than Android gets the iOS token.
  AppID = ThisDevice().platform == RuntimePlatform::Android ? androidID : iosID;
  Log::Warning("Attribution app token: {}", Masked(AppID));
  Host().attribution->Start(
      {.appToken = AppID, .isSandbox = Host().preferences->GetInt(ADJUST_SAND_BOX) == 1, .tracksPreinstall = true});
  // This must come before PushCachedEvents, which does nothing until the SDK counts as started.
  m_IsStarted = true;
  EnableThirdPartySharing();
  Log::Warning("Attribution SDK version: {}", Host().attribution->Version());
  PushCachedEvents();
}

void AdjustAnalyticModule::EnableThirdPartySharing() const {
  Host().attribution->TrackThirdPartySharing(true);
  Log::Warning("Attribution third-party sharing is enabled");
}

// The purchase token comes from the same DictEvent as the others, under a fixed event name, so it
// is empty until that map is filled.
std::string AdjustAnalyticModule::GetIAPEventId() const {
  const auto token = DictEvent.find("adjust_in_app_purchase");
  return token == DictEvent.end() ? "" : token->second;
}

void AdjustAnalyticModule::PushCachedEvents() {
  if (!IsDisable && m_IsStarted) PushAgain("Attribution");
}

void AdjustAnalyticModule::PushEvent(const std::string& eventName, float value, const AnalyticParams& params) {
  // The token is looked up before the start check, so DictEvent must be filled before events
  // arrive: one without a token is dropped at once, not cached. A cached event is looked up again
  // on its replay.
  const auto token = DictEvent.find(eventName);
  if (IsDisable || token == DictEvent.end()) return;
  if (!m_IsStarted) {
    Log::Info("Attribution SDK is not started for {}", eventName);
    return Cache("Attribution", {eventName, value, params});
  }
  if (CheckPushedUniqueEvent(eventName, AnalyticDataParamType::Adjust)) return;
  const auto* currency = params.Find<std::string>("currencyCode");
  AttributionSdk::Event event{.token = token->second, .currency = currency ? *currency : "USD"};
  // Only names given to SetListEventRev carry an amount. A listed event with value 4.99 and
  // currencyCode "EUR" is tracked as 4.99 EUR; an unlisted one goes out without revenue.
  if (std::ranges::count(m_ListEventRev, eventName) > 0) event.revenue = value;
  Host().attribution->Track(event);
  Log::Info("Attribution event {}: {}{}", eventName, Masked(event.token),
            event.revenue ? fmt::format(", {} {}", value, event.currency) : "");
}

}  // namespace Vorn
