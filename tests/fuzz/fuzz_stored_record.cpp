// A stored record, read as a build reads what it or another build saved; then written and read back.
#include "FuzzEngine.h"
#include "FuzzInput.h"
#include "core/player/PlayerSecret.h"
#include "core/player/ProfileController.h"
#include "core/storage/JsonService.h"
#include "liveops/balloon_streak/BalloonStreakController.h"
#include "liveops/leaderboard/FakeLeaderboardDataSave.h"
#include "liveops/magic_streak/FakeMagicStreakDataSave.h"
#include "liveops/piggy_bank/PiggyBankData.h"
#include "liveops/season_pass/MasterPassData.h"
#include "monetization/segments/UserSegmentData.h"
#include "monetization/store/IapStoreModule.h"
#include "services/analytics/AnalyticSaveData.h"
#include "services/hub/ServiceData.h"

namespace {
using namespace Vorn;

// Holds T to a round trip: text that yields a record must give one whose own JSON is read with
// nothing skipped and is written again as the same text. Input that yields no record is passed
// over.
template <class T>
void ReadStored(const std::string& text) {
  // Not checked, since arbitrary input may well hold parts that T cannot take.
  Skipped skipped;
  const auto record = IJsonService().FromStoredJson<T>(text, skipped);
  if (!record) return;
  // What this build writes, it reads back whole and unchanged.
  const std::string written = ToJson(*record);
  // A fresh one, so that skips of the first read cannot be mistaken for skips of this one.
  Skipped again;
  const auto reread = IJsonService().FromStoredJson<T>(written, again);
  Fuzz::Expect(reread && again.empty(), "a record that this build wrote reads back with nothing skipped");
  // Comparing text rather than records spares T an equality operator.
  Fuzz::Expect(ToJson(*reread) == written, "a record reads back as it was written");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::StartEngine();
  // The same input is tried as every record type below, so one corpus serves them all.
  const std::string text = Fuzz::Text(data, size);
  ReadStored<PlayerSecret>(text);
  ReadStored<PlayerInfo>(text);
  ReadStored<UserSegmentData>(text);
  ReadStored<MasterPassData>(text);
  ReadStored<PiggyBankData>(text);
  ReadStored<BalloonStreakDataSave>(text);
  ReadStored<FakeLeaderboard::FakeLeaderboardDataSave>(text);
  ReadStored<FakeMagicStreakDataSave>(text);
  ReadStored<DeliveredPurchases>(text);
  ReadStored<ServiceData>(text);
  ReadStored<AnalyticSaveData>(text);
  ReadStored<std::vector<std::string>>(text);  // the console's allow-list
  return 0;
}
