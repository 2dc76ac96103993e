/*
 * Brings up the analytics and social SDKs and tells a callback whether each is ready. In both
 * modules a state keeps a second request from starting the SDK while a first is running. The
 * analytics module stores its callback and calls it directly; the social one passes it along and
 * posts the answer.
 */
#include "services/analytics/SetUpSdk.h"

#include "engine/Host.h"
#include "engine/base/EnumName.h"
#include "engine/base/MainThread.h"
#include "engine/log/Log.h"
#include "engine/log/Masked.h"
#include "platform/Analytics.h"

namespace Vorn {

void SetUpFirebaseModule::Init(Callback callback) {
  m_CallBack = std::move(callback);
  if (m_State != SdkState::NotInit) {
    Log::Error("Analytics SDK set-up was asked again while {}", EnumName(m_State));
    if (m_State != SdkState::Initializing) Answer();
    return;
  }
  // Set before the call, so that an answer that comes at once is not overwritten.
  m_State = SdkState::Initializing;
  Host().analytics->CheckAndFixDependencies(Guard([this](AnalyticsSdk::DependencyStatus status) {
    m_State = status == AnalyticsSdk::DependencyStatus::Available ? SdkState::Initialized : SdkState::FailInit;
    if (!IsReady()) Log::Error("Analytics SDK dependencies: {}", EnumName(status));
    Answer();
  }));
}

void SetUpFirebaseModule::Answer() const {
  if (IsReady()) Log::Warning("Analytics app id: {}", Masked(Host().analytics->AppId()));
  // The copy keeps the function alive while it runs, since a callback that calls Init again
  // replaces m_CallBack.
  if (m_CallBack) Callback{m_CallBack}(IsReady());
}

bool SetUpFacebookModule::IsReady() const { return Host().social->IsInitialized(); }

void SetUpFacebookModule::Init(Callback callback) {
  if (m_State == SdkState::Initialized || m_State == SdkState::Initializing)
    return Log::Error("Social SDK set-up was asked again while {}", EnumName(m_State));
  if (IsReady()) return Finish(callback);
  m_State = SdkState::Initializing;
  Host().social->Initialize(Guard([this, callback] {
    Finish(callback);
    Log::Warning("Social SDK version: {}", Host().social->Version());
    Log::Warning("Social app id: {}", Masked(Host().social->AppId()));
  }));
}

void SetUpFacebookModule::Finish(const Callback& callback) {
  // Failure leads back to NotInit, a state in which Init starts afresh.
  m_State = IsReady() ? SdkState::Initialized : SdkState::NotInit;
  if (IsReady()) {
    Host().social->ActivateApp();
    Log::Info("Social SDK set-up is complete");
  } else {
    Log::Error("Social SDK set-up failed");
  }
  // The result is fixed at posting time, and the callback runs later, not inside Init.
  if (callback) MainThread::Dispatcher()->Post([callback, isReady = IsReady()] { callback(isReady); });
}

}  // namespace Vorn
