/*
 * Keeps the saved pass record and derives levels and claims from it. Levels are not stored: they
 * are found by walking the key total along the configured track, so the controller singleton must
 * exist before they are asked for.
 */
#include "liveops/season_pass/MasterPassDataController.h"

#include <algorithm>

#include "core/events/EventController.h"
#include "core/player/DataController.h"
#include "liveops/season_pass/MasterPassController.h"

namespace Vorn {
namespace {
MasterPassController& Pass() { return *MasterPassController::Instance(); }
}  // namespace

void MasterPassDataController::LoadData() {
  m_Data = GameAccess::Data().LoadData<MasterPassData>(MASTER_PASS_DATA_KEY);
  GameAccess::Data().SetAutoSaveObject(MASTER_PASS_DATA_KEY, m_Data);
}

void MasterPassDataController::Join() {
  if (m_Data->HasJoint()) return;
  // The end date is set before Init, which reads the clock from it.
  m_Data->endDate = DateTime::Now() + std::chrono::days(Pass().Constants().PassDurationDays());
  ++m_Data->jointCount;
  Pass().Init();
  SetState(MasterPassState::Join);
  EventController::RaiseEvent(EventList::SAVE_DATA);
}

// Assigns into the existing object, because LoadData handed that one to the autosave. Only
// jointCount survives; the claimed lists and keys start empty.
void MasterPassDataController::ResetData() {
  *m_Data = {.state = MasterPassState::Unlock, .jointCount = m_Data->jointCount, .playedLevelCount = 0};
  GameAccess::Data().SaveData();
}

// From a total of 12 with nothing unshown, 3 keys give 15 and 3, so FakeProgress still walks 12
// until UseRemainingKey.
void MasterPassDataController::AddKey(int quantity) {
  m_Data->totalKey += quantity;
  m_Data->remainingKey += quantity;
  m_Data->recentAddedKey += quantity;
}

MasterPassProgress MasterPassDataController::Walk(int keys) { return Pass().Config().Walk(keys); }

bool MasterPassDataController::HasAchievedAll() const { return CurrentLevel() >= Pass().Config().Count(); }

// Does not test whether the level is reached; CanClaim and CanClaimFake add that.
bool MasterPassDataController::IsOpen(int level, bool isPremium) const {
  return level >= 0 && (!isPremium || m_Data->HasPurchased()) && !HasClaimed(level, isPremium);
}

bool MasterPassDataController::HasClaimed(int level, bool isPremium) const {
  return std::ranges::count(m_Data->Claimed(isPremium), level) > 0;
}

void MasterPassDataController::SetClaimed(int level, bool isPremium) {
  if (!HasClaimed(level, isPremium)) m_Data->Claimed(isPremium).push_back(level);
}

int MasterPassDataController::GetRewardsCanClaim() const {
  int count = 0;
  // Each gift counts separately, so a level with both open adds 2.
  for (int level = 0, reached = CurrentLevel(); level < reached; ++level)
    count += IsOpen(level, false) + IsOpen(level, true);
  return count;
}

}  // namespace Vorn
