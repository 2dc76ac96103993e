#pragma once
#include "core/events/Controller.h"
#include "core/storage/EventCountModule.h"
#include "core/storage/PlayerPrefsModule.h"
#include "core/storage/SecurePlayerPrefsModule.h"
#include "core/time/RetentionModule.h"
#include "core/time/TimeModule.h"

namespace Vorn {

/// The services hub: it owns the stores, the clock and every outside service, for the whole run.
class ServicesController : public Controller<ServicesController, Component>,
                           public IEventUpdate,
                           public IEventPauseApp,
                           public IEventQuitApp {
 public:
  IDataService& DataNormal() { return m_DataNormal; }
  IDataService& DataSecure() { return m_DataSecure; }
  IDataService& DataRemote() { return m_DataNormal; }
  IJsonService& Json() { return m_Json; }
  ITimeService& Time() { return m_Time; }
  ITimeServer& TimeServer() { return m_TimeServer; }

  bool IsNewInstall() const { return m_IsNewInstall; }
  int GetEventCount(const std::string& name) const { return m_EventCount.GetCount(name); }
  void RequestTimeServer();
  /// False when nothing could be written.
  bool SaveData();

  void BehaviourAwake() override;
  void BehaviourUpdate(float deltaTime) override;
  void BehaviourPauseApp(bool isPause) override;
  void BehaviourQuitApp() override { SaveData(); }

 private:
  void InitServices();
  void OnServerTime(bool isUsable);
  Routine IE_CountOneSec();

  JsonDotNetModule m_Json;
  TimeModule m_Time;
  PlayerPrefsModule m_DataNormal;
  SecurePlayerPrefsModule m_DataSecure;
  TimeServerModule m_TimeServer{*this};
  EventCountModule m_EventCount{m_DataNormal};
  RetentionModule m_Retention{m_DataNormal, m_TimeServer};
  bool m_IsInitAwake = false, m_IsNewInstall = true;
};

}  // namespace Vorn
