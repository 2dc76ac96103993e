#include "core/player/DataController.h"

#include "core/events/EventController.h"
#include "core/player/Game.h"
#include "core/player/PlayerSecret.h"
#include "engine/Engine.h"
#include "engine/Host.h"
#include "services/hub/ServicesController.h"

namespace Vorn {

IDataService& DataController::Store() { return Services().DataSecure(); }

void DataController::BehaviourAwake() {
  Pool::Set(m_GameConfig);
  LoadPlayer();
  Engine::Current().frameEnded.Connect(*this, [this] {
    if (m_IsNeedSaveData) SaveData();
  });
}

void DataController::LoadPlayer() {
  PlayerSecret& player = PlayerData();
  if (auto stored = Store().FindObject<PlayerSecret>(PLAYER_DATA_KEY))
    player = std::move(*stored);
  else
    player.Init();
  ++player.session;
  player.InitState();
  player.hybridData.SetResourceLimit(ResourceType::Live, 0, player.MaxLives());
  player.lastVersion = ThisDevice().appVersion;
  Log::Info("{}", player.lastVersion);
}

void DataController::BehaviourStart() { EventController::RaiseEvent(EventList::NONE); }

void DataController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
  if (gameEvent == EventList::SAVE_DATA) m_IsNeedSaveData = true;
}

void DataController::BehaviourPauseApp(bool isPause) {
  if (isPause) SaveData();
}

bool DataController::SaveAfter(const Action& changes) {
  const bool wasHeld = std::exchange(m_IsSaveHeld, true);
  try {
    changes();
  } catch (...) {
    m_IsSaveHeld = wasHeld;
    throw;
  }
  m_IsSaveHeld = wasHeld;
  return SaveData();
}

bool DataController::SaveData() {
  if (m_IsSaveHeld) return false;
  m_IsNeedSaveData = false;
  if (Game().isDebugReset) return false;
  PlayerData().SaveLastPlayTime();
  Store().SetObject(PLAYER_DATA_KEY, PlayerData());
  for (const auto& [key, write] : m_DictAutoSave) write();
  return Services().SaveData();
}

}  // namespace Vorn
