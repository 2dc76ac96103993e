/*
 * Adds up ad revenue by kind and works out what was earned since a milestone or purchase report
 * last fired. It does so by keeping marks, which are copies of a sum at the moment of firing, and
 * subtracting them from the present sum. Sums and marks are saved together, while the push action
 * is not, so Init has to run on a freshly loaded record before OnAdRevenue can report anything.
 */
#include "services/hub/ServiceData.h"

#include <fmt/format.h>

#include "services/analytics/AdjustAnalyticEventConfig.h"

namespace Vorn {
namespace {
std::vector<RevMilestone> BuiltInMilestones() {
  // Names count in cents and steps in dollars: 5 cents is 0.05.
  return {{"rev_all_ad_1_cent", 0.01f},
          {"rev_all_ad_5_cent", 0.05f},
          {"rev_all_ad_10_cent", 0.10f},
          {"rev_all_ad_50_cent", 0.50f},
          {"rev_all_ad_100_cent", 1.00f}};
}

/// Local time, despite the Z: the reports that carry these stamps expect this form.
std::string Stamp(DateTime time) { return time.Format("%Y-%m-%dT%H:%M:%SZ"); }
}  // namespace

void ServiceData::Init(const AdjustAnalyticEventConfig* table, PushAction push) {
  InitRevMilestone(table);
  m_PushEventAction = std::move(push);
}

void ServiceData::InitRevMilestone(const AdjustAnalyticEventConfig* table) {
  // Replaces the list that came with the save, so an edited table takes effect at the next start.
  // The marks live apart from the list and carry over by step.
  ListRevMilestones = table ? table->GetListRevAllAdCentMilestone() : BuiltInMilestones();
  for (RevMilestone& milestone : ListRevMilestones) milestone.InitRev(MarkOf(milestone));
}

float& ServiceData::MarkOf(const RevMilestone& milestone) {
  // A step of 0.5 gives the key "0.5". A step not seen before gets a mark of 0, so changing a step
  // starts it afresh.
  return dictMilestoneCentRev[fmt::to_string(milestone.step)];
}

void ServiceData::StampVersion(const std::string& appVersion) {
  const std::string version(Trim(appVersion)), now = Stamp(DateTime::Now());
  if (firstVersion.empty()) {
    // The first run falls through to the end, so current version and update time are set as well.
    firstVersion = version;
    installTime = now;
  } else if (version == currentVersion) {
    return;
  } else if (const auto old = DateTime::Parse(installTime); old && installTime.find('Z') == installTime.npos) {
    // Reached on a version change when the saved install time has no Z: it is rewritten in the
    // stamp form. Text that can't be parsed stays as it is.
    installTime = Stamp(*old);
  }
  currentVersion = version;
  updateTime = now;
}

void ServiceData::OnAdRevenue(RevAdType adType, float revenue) {
  revTotalAd += revenue;
  // The addition happens inside the log call's argument, here and in the next three lines, so
  // removing a log line would also stop its sum.
  if (adType == RevAdType::BANNER) Log::Info("Rev Banner:{}", revBannerAd += revenue);
  if (adType == RevAdType::INTER) Log::Info("Rev Inter:{}", revInterAd += revenue);
  if (adType == RevAdType::REWARD) Log::Info("Rev Reward:{}", revRewardAd += revenue);
  if (adType != RevAdType::BANNER) Log::Info("Rev Reward & Inter:{}", revInterNReward += revenue);
  Log::Info("Total Rev:{}", revTotalAd);

  for (RevMilestone& milestone : ListRevMilestones) {
    if (!milestone.IsEnoughRev(revTotalAd)) continue;
    // The mark moves to the present total while its old value goes to RaiseRev. It moves even when
    // there is no push action.
    const float value = milestone.RaiseRev(revTotalAd, std::exchange(MarkOf(milestone), revTotalAd));
    if (m_PushEventAction) m_PushEventAction(milestone.eventName, value);
  }
}

float ServiceData::GetRevAd(RevAdType type) const {
  // Indexed by the enum's number, so the order must follow RevAdType, here and in
  // GetDictMilestoneAd.
  const float sums[] = {revBannerAd, revInterAd, revRewardAd, revInterNReward};
  return sums[static_cast<int>(type)];
}

ServiceData::Marks& ServiceData::GetDictMilestoneAd(RevAdType type) {
  Marks* const marks[] = {&dictMilestoneBanner, &dictMilestoneInter, &dictMilestoneReward, &dictMilestoneRewardNInter};
  return *marks[static_cast<int>(type)];
}

float ServiceData::GetRevFBPurchaseValueToSum() {
  Log::Info("Last Rev For Purchase:{}", lastRevFBPurchase);
  // Each call uses up the difference: with a total of 1.50 and a mark of 1.20 it returns 0.30, and
  // a second call straight after returns 0.
  const float value = revTotalAd - std::exchange(lastRevFBPurchase, revTotalAd);
  Log::Info("Value to sum purchase:{}", value);
  return value;
}

void ServiceData::Fields(Archive& a) {
  // The strings are the keys in the save, so renaming one cuts it off from values already stored.
  a("isNoAds", isNoAds);
  a("isNoAdsReward", isNoAdsReward);
  a("isInterFallbackForReward", isInterFallbackForReward);
  a("timeCheckType", timeCheckType);
  a("firstVersion", firstVersion);
  a("currentVersion", currentVersion);
  a("curAbTestDate", curAbTestDate);
  a("installTime", installTime);
  a("updateTime", updateTime);
  a("firebasePseudoId", firebasePseudoId);
  a("dictIapBought", dictIapBought);
  a("revTotalAd", revTotalAd);
  a("revInterAd", revInterAd);
  a("dictMilestoneInter", dictMilestoneInter);
  a("revRewardAd", revRewardAd);
  a("dictMilestoneReward", dictMilestoneReward);
  a("revBannerAd", revBannerAd);
  a("dictMilestoneBanner", dictMilestoneBanner);
  a("revInterNReward", revInterNReward);
  a("dictMilestoneRewardNInter", dictMilestoneRewardNInter);
  a("lastRevFBPurchase", lastRevFBPurchase);
  a("dictMilestoneCentRev", dictMilestoneCentRev);
  a("ListRevMilestones", ListRevMilestones);
}

}  // namespace Vorn
