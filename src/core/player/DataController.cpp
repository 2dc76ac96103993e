/*
 * Loads the player's record at start and writes it back, with the auto-save records and the
 * services' data, at the end of a frame or on pause. SAVE_DATA events only set a flag, which the
 * frame-end handler turns into one save. SaveAfter groups changes into one save and rolls them
 * back when they throw.
 */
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
  // Overwrites the version stored by the previous session, so code that compares the two has to
  // run before this.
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
  const Action undo = KeepRecords();
  // The old hold is remembered so that calls can nest: an inner SaveAfter puts back true, its
  // SaveData returns false, and the outermost call does the writing.
  const bool wasHeld = std::exchange(m_IsSaveHeld, true), wasNeeded = m_IsNeedSaveData;
  try {
    changes();
  } catch (...) {
    undo();
    m_IsNeedSaveData = wasNeeded;
    m_IsSaveHeld = wasHeld;
    throw;
  }
  m_IsSaveHeld = wasHeld;
  return SaveData();
}

Action DataController::KeepRecords() const {
  // The player is captured by value, so this is a snapshot from before the changes.
  std::vector<Action> undo{[player = PlayerData()] { PlayerData() = player; }, Services().KeepRecords()};
  for (const auto& [key, record] : m_DictAutoSave) undo.push_back(record.keep());
  return [undo = std::move(undo)] {
    for (const Action& step : undo) step();
    // Comes after all the steps, so listeners see only fully restored values.
    for (const auto& [type, count] : PlayerData().hybridData.DictResource) HybridData::RaiseUpdate(type);
  };
}

bool DataController::SaveData() {
  // Leaves the save flag set, so a save asked for during the hold is still made later.
  if (m_IsSaveHeld) return false;
  m_IsNeedSaveData = false;
  if (Game().isDebugReset) return false;
  // Must precede SetObject, or the stored record would carry the earlier play time.
  PlayerData().SaveLastPlayTime();
  Store().SetObject(PLAYER_DATA_KEY, PlayerData());
  for (const auto& [key, record] : m_DictAutoSave) record.write();
  return Services().SaveData();
}

}  // namespace Vorn
