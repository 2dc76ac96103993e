/*
 * Listens to game events and updates the pass record: level starts count towards the wait for a
 * new pass, and wins add keys while one is running. The end of a pass switches off the raised life
 * limit.
 */
#include "liveops/season_pass/MasterPassEventController.h"

#include "board/InGamePlayGroup.h"
#include "core/player/PlayerSecret.h"
#include "liveops/season_pass/MasterPassController.h"

namespace Vorn {
namespace {
constexpr int KeysPerWin = 1, KeysPerHardWin = 3;
}

void MasterPassEventController::OnEventRaise(std::string_view gameEvent, const EventParam& param) {
  const MasterPassController& pass = *MasterPassController::Instance();
  MasterPassData& record = pass.DataController().Data();
  if (gameEvent == EventList::GamePlay::NEW_GAME) {
    if (!param.p0.has_value()) ++record.playedLevelCount;
  } else if (gameEvent == EventList::GamePlay::LEVEL_WIN) {
    // The level has already moved on when this is heard. With an unlock level of 23, winning 24
    // makes it 25, the first value above 24.
    if (record.HasJoint() && PlayerData().level > pass.Constants().LevelUnlock() + 1)
      pass.DataController().AddKey(InGame() && InGame()->CurrentLevel().isHardLevel ? KeysPerHardWin : KeysPerWin);
  } else if (gameEvent == EventList::MasterPass::END_MASTER_PASS) {
    PlayerData().SetUpgradeMaxLives(false);
  }
}

}  // namespace Vorn
