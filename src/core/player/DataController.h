#pragma once
#include "core/base/Pool.h"
#include "core/events/Controller.h"
#include "core/storage/IDataService.h"

namespace Vorn {

/// Loads the player record, and saves it together with every other record.
class DataController : public Controller<DataController>, public IEventPauseApp, public IEventQuitApp {
 public:
  static constexpr const char* PLAYER_DATA_KEY = "PlayerData";

  explicit DataController(std::shared_ptr<GameConfig> gameConfig) : m_GameConfig(std::move(gameConfig)) {}

  /// The stored record, or else the pool's. Either way it is now the one in the pool.
  template <class T>
  std::shared_ptr<T> LoadData(const std::string& saveDataKey) {
    if (auto stored = Store().FindObject<T>(saveDataKey)) Pool::Set(std::make_shared<T>(std::move(*stored)));
    return Pool::Share<T>();
  }
  /// The record is written with every save from now on.
  template <class T>
  void SetAutoSaveObject(const std::string& saveDataKey, std::shared_ptr<T> record) {
    m_DictAutoSave[saveDataKey] = {[saveDataKey, record] { Store().SetObject(saveDataKey, *record); },
                                   [record] { return Action([record, kept = *record] { *record = kept; }); }};
  }
  /// Everything, now, in one transaction; false when nothing was written. SAVE_DATA asks for it at the frame's end.
  bool SaveData();
  /// Makes the changes and then saves. Saves asked for meanwhile are held back, so the disk never has half of them.
  /// Changes that throw are undone instead: every record is put back as it was, and nothing is written.
  bool SaveAfter(const Action& changes);
  bool IsSaveHeld() const { return m_IsSaveHeld; }

  void BehaviourAwake() override;
  void BehaviourStart() override;
  void OnEventRaise(std::string_view gameEvent, const EventParam&) override;
  void BehaviourPauseApp(bool isPause) override;
  void BehaviourQuitApp() override { SaveData(); }

 private:
  static IDataService& Store();
  void LoadPlayer();

  std::shared_ptr<GameConfig> m_GameConfig;
  /// What puts every record back as it is now.
  Action KeepRecords() const;

  struct AutoSave {
    Action write;
    std::function<Action()> keep;
  };
  std::map<std::string, AutoSave> m_DictAutoSave;
  bool m_IsNeedSaveData = false, m_IsSaveHeld = false;
};

}  // namespace Vorn
