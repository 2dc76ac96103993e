/*
 * Runs a season pass from loading to payout. Awake loads the saved record, sets the clock and
 * registers both bundles with the store; later the frame update, the period check or a late
 * payment can lead to End. End pays the open gifts and the bank's gold before it wipes the record,
 * because the payout is worked out from that record.
 */
#include "liveops/season_pass/MasterPassController.h"

#include <algorithm>

#include "core/events/EventController.h"
#include "core/events/SceneController.h"
#include "core/player/DataController.h"
#include "core/time/PeriodController.h"
#include "engine/json/Content.h"
#include "liveops/season_pass/MasterPassEventController.h"
#include "monetization/store/IInAppPurchaseService.h"
#include "services/hub/ServicesController.h"

namespace Vorn {
namespace {
/// Keeps one entry for each type, in the order in which the types first came.
void AddUp(MasterPassRewards& totals, const MasterPassReward& reward) {
  // Gold 50 followed by Gold 100 leaves one entry of Gold 150.
  if (const auto same = std::ranges::find(totals, reward.type, &MasterPassReward::type); same != totals.end())
    same->quantity += reward.quantity;
  else
    totals.push_back(reward);
}
}  // namespace

void MasterPassController::Build() {
  m_Constants = LoadContent<MasterPassConstants>("master_pass.json");
  m_Config = LoadContent<MasterPassConfig>("master_pass_milestones.json");
  m_DataController = &GetNode().Add<MasterPassDataController>();
  m_RewardController = &GetNode().Add<MasterPassRewardController>();
  GetNode().AddChild("MasterPassEventController").Add<MasterPassEventController>();
}

void MasterPassController::BehaviourAwake() {
  // The record must be loaded first, since Init sets the clock from its end date.
  m_DataController->LoadData();
  Init();
  // This check reads the stored end date and does not ask for home, unlike the one in
  // BehaviourUpdate.
  Controllers::Require<PeriodController>().Add(
      *this, {[this] { return Record().HasJoint() && Record().RemainingTime() <= 0; }, [this] { End(); }});
  for (const bool isUltimate : {false, true}) {
    Services().IAP().SetProductGrant(isUltimate ? m_Constants.UltimateBundleId() : m_Constants.NormalBundleId(),
                                     Guard([this, isUltimate](bool isRestore) {
                                       if (!isRestore) OnPurchaseMasterPass(isUltimate);
                                     }));
  }
}

void MasterPassController::Init() {
  m_RemainingTime = Record().RemainingTime();
  Record().recentAddedKey = 0;
}

bool MasterPassController::IsAtHome() { return Scenes::Active().name == SceneName::Main; }

void MasterPassController::BehaviourUpdate(float deltaTime) {
  // The exchange empties the field as the popup opens, so the payout is shown once.
  if (m_UnshownEndRewards && IsAtHome())
    m_RewardController->ShowRewards(*std::exchange(m_UnshownEndRewards, std::nullopt), true);
  if (!Record().HasJoint()) return;
  m_RemainingTime -= deltaTime;
  if (m_RemainingTime <= 0 && IsAtHome()) End();
}

void MasterPassController::BehaviourPauseApp(bool isPause) {
  // The countdown adds up frame times, so after a pause it is read afresh from the end date.
  if (!isPause) m_RemainingTime = Record().RemainingTime();
}

// With an unlock level of 23, the pass first shows at 24. A new record starts with
// playedLevelCount at 5, which already meets the default wait; ResetData sets it to 0, so the next
// pass waits for five more starts.
bool MasterPassController::IsShowPass(int level) const {
  return level > m_Constants.LevelUnlock() && Record().playedLevelCount >= m_Constants.PlayedLevelBeforeNewPass();
}

void MasterPassController::End() {
  // Several paths lead here; once the first has reset the record, the others stop at this check.
  if (!Record().HasJoint()) return;
  Data().SaveAfter([this] {
    ClaimRemainingRewards();
    m_DataController->ResetData();
    EventController::RaiseEvent(EventList::MasterPass::END_MASTER_PASS);
  });
}

void MasterPassController::ClaimRemainingRewards() {
  MasterPassRewards totals;
  for (const MasterPassMilestoneConfig& milestone : m_Config.milestones)
    for (const bool isPremium : {false, true})
      if (m_DataController->CanClaim(milestone.passLevel, isPremium))
        for (const MasterPassReward& reward : milestone.Gift(isPremium).rewards) AddUp(totals, reward);
  // The bank pays only on a purchased pass, and its gold joins any gift gold in one entry.
  if (Record().HasPurchased() && GetBonusBankGold() > 0) AddUp(totals, {MasterPassItemType::Gold, GetBonusBankGold()});
  if (totals.empty()) return;
  // A pass that ended during a level or away from home shows its payout on the first frame back at home.
  m_RewardController->ClaimRewards(totals, IsAtHome(), true);
  if (!IsAtHome()) m_UnshownEndRewards = totals;
}

void MasterPassController::OnPurchaseMasterPass(bool isUltimate) {
  // A payment can outlast its pass, in the store's dialog or across a restart. It then buys the next one.
  if (Record().RemainingTime() <= 0) End();
  // Join has to precede SetState: it returns early when a pass is running, so setting Purchase
  // first would leave a new pass without an end date.
  Join();
  if (isUltimate) OnPurchaseUltimate();
  m_DataController->SetState(MasterPassState::Purchase);
  // A pass bought again for the same season gives nothing more than the ultimate's lift.
  if (!m_DataController->HasClaimed(0, true)) {
    // The first premium gift comes with the payment, whatever level is reached. The config must
    // hold at least one milestone.
    m_RewardController->ClaimRewards(m_Config.milestones.front().premiumGift.rewards, false, false);
    m_DataController->SetClaimed(0, true);
  }
  EventController::RaiseEvent(EventList::MasterPass::MASTER_PASS_PURCHASED);
}

void MasterPassController::OnPurchaseUltimate() {
  // If each milestone costs 10, a total of 25 is level 2 with 5 left over. The target is then five
  // milestones, or 50 keys, so 25 are added and the 5 count towards it.
  const int keys = m_Config.KeysToComplete(m_DataController->CurrentLevel() + UltimateLift);
  if (Record().totalKey >= keys) return;
  // This difference needs the old total, so it is taken before totalKey changes.
  Record().remainingKey = keys - Record().totalKey;
  Record().totalKey = keys;
}

int MasterPassController::BonusKeys() const {
  return std::max(Record().totalKey - m_Config.KeysToComplete(m_Config.Count()), 0);
}

int MasterPassController::GetBonusBankGold() const {
  // The division comes first, so only full steps pay: 37 bonus keys at 10 keys and 100 gold a step
  // give 300, and the other 7 show as progress.
  return BonusKeys() / m_Constants.BonusBankKeyPerLevel() * m_Constants.BonusBankGoldPerLevel();
}

// Negative time reads "0m 0s", and 90061 seconds read "1d 1h". The limits are strict, so exactly
// one day reads "24h 0m".
std::string MasterPassController::FormatTime(double seconds) {
  constexpr int Minute = 60, Hour = 60 * Minute, Day = 24 * Hour;
  const auto whole = static_cast<std::int64_t>(std::max(seconds, 0.0));
  if (seconds > Day) return fmt::format("{}d {}h", whole / Day, whole % Day / Hour);
  if (seconds > Hour) return fmt::format("{}h {}m", whole / Hour, whole % Hour / Minute);
  return fmt::format("{}m {}s", whole / Minute, whole % Minute);
}

}  // namespace Vorn
