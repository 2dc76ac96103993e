#include "services/hub/ServicesController.h"

#include "core/events/EventController.h"
#include "core/text/SaveLog.h"
#include "engine/base/MainThread.h"

namespace Vorn {
namespace {
constexpr const char* SERVICE_FIRST_TIME = "ServiceFirstTime";
constexpr const char* SERVER_URL_KEY = "ServerUrl";
constexpr float TimeRequestSeconds = 60;
}  // namespace

void ServicesController::BehaviourAwake() {
  if (std::exchange(m_IsInitAwake, true)) return;
  Log::Listen(*this, [](const LogMessage& message) {
    SaveLog::AddLog({message.text, message.origin, message.type, DateTime::Now().ToString()});
  });
  InitServices();
  m_TimeServer.SetServerURL(m_DataSecure.GetString(SERVER_URL_KEY, TimeServerModule::REQUEST_URL));
  m_TimeServer.RequestTimeAuto(TimeRequestSeconds, [this](bool isUsable) { OnServerTime(isUsable); });
  StartRoutine(IE_CountOneSec());
}

void ServicesController::InitServices() {
  m_IsNewInstall = m_DataNormal.GetBool(SERVICE_FIRST_TIME, true);
  m_DataNormal.SetBool(SERVICE_FIRST_TIME, false);
}

void ServicesController::RequestTimeServer() {
  m_TimeServer.RequestTimeNow([this](bool isUsable) { OnServerTime(isUsable); });
}

void ServicesController::OnServerTime(bool isUsable) {
  if (!isUsable) return;
  m_Retention.UpdateTimeNow();
  EventController::RaiseEvent(EventList::Service::UPDATE_TIME_SERVER);
}

Routine ServicesController::IE_CountOneSec() {
  for (double next = Time::Real() + 1;; next += 1) {
    co_await RealSeconds(next - Time::Real());
    EventController::RaiseEvent(EventList::Service::COUNT_ONE_SEC, {Ref(this)});
    // Lateness within a second does not add up; time in the background is settled on return, not by ticks.
    if (Time::Real() - next >= 1) next = Time::Real();
  }
}

void ServicesController::BehaviourUpdate(float) { MainThread::Dispatcher()->Pump(); }

void ServicesController::BehaviourPauseApp(bool isPause) {
  if (isPause) SaveData();
}

bool ServicesController::SaveData() { return m_DataNormal.Save() && m_DataSecure.Save(); }

}  // namespace Vorn
