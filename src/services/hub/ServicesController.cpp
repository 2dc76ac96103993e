/*
 * Brings the hub up, keeps its clock ticking and saves its records. BehaviourAwake loads the
 * records and starts the services; BehaviourStart then releases the readiness events that arrived
 * in between and connects the store. Those events come back through OnEventRaise, which moves on
 * to the step that waited for them. The service and analytics records are shared through Pool, and
 * SaveData writes them to the secure store.
 */
#include "services/hub/ServicesController.h"

#include "core/base/Pool.h"
#include "core/events/EventController.h"
#include "core/player/DataController.h"
#include "core/text/SaveLog.h"
#include "engine/base/MainThread.h"
#include "engine/json/Content.h"
#include "monetization/ads/IAdsService.h"
#include "monetization/store/IInAppPurchaseService.h"
#include "monetization/store/Receipt.h"
#include "services/ab_test/AnalyticABTestModule.h"
#include "services/analytics/AnalyticModules.h"
#include "services/analytics/SetUpSdk.h"
#include "services/hub/ServiceData.h"
#include "services/hub/ServicesConfig.h"
#include "services/location/UserLocationIP.h"
#include "services/placeholders/LoginMock.h"
#include "services/placeholders/ScoreModule.h"

namespace Vorn {
namespace {
constexpr const char* SERVICE_DATA_KEY = "ServiceData";
constexpr const char* ANALYTIC_DATA_KEY = "AnalyticEventData";
constexpr const char* SERVICE_FIRST_TIME = "ServiceFirstTime";
constexpr const char* SERVER_URL_KEY = "ServerUrl";
constexpr float TimeRequestSeconds = 60;
}  // namespace

// Members are built in the order the header declares them, not in the order of this list. The
// config and the stores are declared before the services that take them, and the leader board
// before the score module; keep that order.
ServicesController::ServicesController()
    : config(std::make_unique<ServicesConfig>(LoadContent<ServicesConfig>("services.json"))),
      bannerPos(AdsEnum::BANNER_BOTTOM),
      m_ABTest(std::make_unique<AnalyticABTestModule>(m_DataNormal, config->abTestConfigs)),
      m_Location(std::make_unique<UserLocationIP>(*this, config->locationUrl)),
      m_Login(std::make_unique<LoginMock>()),
      m_LeaderBoard(std::make_unique<LeaderBoardMock>()),
      m_Score(std::make_unique<ScoreModule>(m_DataSecure, *m_LeaderBoard)),
      m_SetUpFacebook(std::make_unique<SetUpSdkMock>()),
      m_SetUpFirebase(std::make_unique<SetUpFirebaseModule>()),
      m_ReceiptVerify(std::make_shared<ReceiptMock>()),
      m_IAP(std::make_shared<InAppPurchaseMock>(m_DataSecure)) {}

// Defined here because the header only declares the owned types, and unique_ptr needs them
// complete to delete them.
ServicesController::~ServicesController() = default;

void ServicesController::InitBindingInjection() {
  if (m_ServiceData) return;
  // Set before anything else, so a Record() call made while the rest loads returns this object and
  // doesn't load again.
  m_ServiceData = std::make_shared<ServiceData>(m_DataSecure.GetObject<ServiceData>(SERVICE_DATA_KEY));
  m_ServiceData->Init(config->EventTable(),
                      Guard([this](const std::string& name, float value) { PushEvent(name, value); }));
  m_ServiceData->StampVersion(ThisDevice().appVersion);
  m_AnalyticSaveData = std::make_shared<AnalyticSaveData>(m_DataSecure.GetObject<AnalyticSaveData>(ANALYTIC_DATA_KEY));
  InitMilestoneAd();
  Pool::Set(m_ServiceData);
  Pool::Set(m_AnalyticSaveData);
}

ServiceData& ServicesController::Record() {
  // Loads on first use, so callers needn't wait for BehaviourAwake.
  Init();
  return *m_ServiceData;
}

void ServicesController::BehaviourAwake() {
  if (std::exchange(m_IsInitAwake, true)) return;
  // Listening starts before the records load, so messages from the startup itself reach the saved
  // log.
  Log::Listen(*this, [](const LogMessage& message) {
    SaveLog::AddLog({message.text, message.origin, message.type, DateTime::Now().ToString()});
  });
  InitBindingInjection();
  InitServices();
  m_TimeServer.SetServerURL(m_DataSecure.GetString(SERVER_URL_KEY, TimeServerModule::REQUEST_URL));
  // The check type comes from the saved record, so it is set before the first time request.
  m_TimeServer.SetCheckType(Record().timeCheckType);
  m_TimeServer.RequestTimeAuto(TimeRequestSeconds, [this](bool isUsable) { OnServerTime(isUsable); });
  StartRoutine(IE_CountOneSec());
  PrepareReview();
}

void ServicesController::InitServices() {
  // A missing key means a first run. It is read before being written, and before the A/B tests,
  // which need the answer.
  m_IsNewInstall = m_DataNormal.GetBool(SERVICE_FIRST_TIME, true);
  m_DataNormal.SetBool(SERVICE_FIRST_TIME, false);
  m_SetUpFirebase->Init(Guard([this](bool isReady) {
    if (isReady) RaiseInitEvent(EventList::Service::FIREBASE_LOADED);
  }));
  AddAnalyticModules();
  InitStore();
  // Comes after AddAnalyticModules, because settling consent uses the attribution module created
  // there.
  RequestCMP();
  InitAnalyticAndSetupAbTest();
}

void ServicesController::BehaviourStart() {
  // Cleared first, or RaiseInitEvent would queue the waiting events again. The list is emptied as
  // it is taken.
  m_IsInitializing = false;
  for (const std::string& name : std::exchange(m_InitEvents, {})) RaiseInitEvent(name);
  ConnectStore();
}

void ServicesController::RaiseInitEvent(std::string_view name) {
  if (m_IsInitializing)
    m_InitEvents.emplace_back(name);
  else
    EventController::RaiseEvent(name, {Ref(this)});
}

void ServicesController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
  if (gameEvent == EventList::Service::INIT_AD_DONE)
    OnAdsReady();
  else if (gameEvent == EventList::Service::FACEBOOK_LOADED)
    PushCachedEvents();
  else if (gameEvent == EventList::Service::FIREBASE_LOADED)
    OnFirebaseLoaded();
  else if (gameEvent == EventList::Service::ON_ADD_ANALYTIC_SAVE_DATA)
    SaveData();
}

void ServicesController::RequestTimeServer() {
  m_TimeServer.RequestTimeNow([this](bool isUsable) { OnServerTime(isUsable); });
}

void ServicesController::OnServerTime(bool isUsable) {
  if (!isUsable) return;
  // Updated before the event is raised, so listeners see the new day count.
  m_Retention.UpdateTimeNow();
  EventController::RaiseEvent(EventList::Service::UPDATE_TIME_SERVER);
}

Routine ServicesController::IE_CountOneSec() {
  // Due at 10.0 and woken at 10.3, the loop waits 0.7 for the next tick. Woken at 15.0, it sets
  // the next one at 16.0 and drops those it missed.
  for (double next = Time::Real() + 1;; next += 1) {
    co_await RealSeconds(next - Time::Real());
    EventController::RaiseEvent(EventList::Service::COUNT_ONE_SEC, {Ref(this)});
    // Lateness within a second does not add up; time in the background is settled on return, not by ticks.
    if (Time::Real() - next >= 1) next = Time::Real();
  }
}

void ServicesController::BehaviourUpdate(float) { MainThread::Dispatcher()->Pump(); }

void ServicesController::BehaviourPauseApp(bool isPause) {
  // The system may end an app in the background without further notice, so this can be the last
  // chance to save.
  if (isPause) SaveData();
}

bool ServicesController::SaveData() {
  if (const auto* data = Controllers::Get<DataController>(); data && data->IsSaveHeld()) return false;
  // Before the records are loaded there is nothing to store, and the saved copies are left as they
  // are.
  if (m_ServiceData) {
    m_DataSecure.SetObject(SERVICE_DATA_KEY, *m_ServiceData);
    m_DataSecure.SetObject(ANALYTIC_DATA_KEY, *m_AnalyticSaveData);
  }
  // If the plain store fails, the secure one isn't written in this call.
  return m_DataNormal.Save() && m_DataSecure.Save();
}

Action ServicesController::KeepRecords() {
  Init();
  // Copies both records now and later assigns them back into the same objects, so others sharing
  // the pointers see the restored values. The hub must outlive the returned action.
  return [this, service = *m_ServiceData, analytics = *m_AnalyticSaveData] {
    *m_ServiceData = service;
    *m_AnalyticSaveData = analytics;
  };
}

std::optional<int> ServicesController::GetIntDeviceVerion(std::string_view text) {
  // Parts after the second are ignored: "14.4.1" gives 14004. "14" alone gives nothing, as does a
  // part that isn't a number. Results keep version order while the second part stays below 1000.
  const auto numbers = Split(text, '.');
  if (numbers.size() < 2) return std::nullopt;
  const auto major = ParseNumber<short>(numbers[0]), minor = ParseNumber<short>(numbers[1]);
  return major && minor ? std::optional(*major * 1000 + *minor) : std::nullopt;
}

}  // namespace Vorn
