#pragma once
#include "core/time/DateTime.h"
#include "engine/json/Archive.h"

namespace Vorn {

/// Lock: never joined. Unlock: a pass has ended. Join and Purchase: one is running.
enum class MasterPassState { Lock, Unlock, Join, Purchase };

/// The saved record of the season pass.
struct MasterPassData {
  MasterPassState state = MasterPassState::Lock;
  int totalKey = 0;
  int remainingKey = 0;  ///< the part of totalKey that the popup has not shown yet
  DateTime endDate;      ///< on the local clock
  int jointCount = 0;
  int recentAddedKey = 0;    ///< since the home button last showed its "+N"
  int playedLevelCount = 5;  ///< levels started since the last pass ended
  std::vector<int> claimedFreeMilestones, claimedPremiumMilestones;

  double RemainingTime() const { return TotalSeconds(endDate - DateTime::Now()); }
  bool HasJoint() const { return state == MasterPassState::Join || HasPurchased(); }
  bool HasPurchased() const { return state == MasterPassState::Purchase; }
  std::vector<int>& Claimed(bool isPremium) { return isPremium ? claimedPremiumMilestones : claimedFreeMilestones; }

  void Fields(Archive& a) {
    a("state", state);
    a("totalKey", totalKey);
    a("remainingKey", remainingKey);
    a("endDate", endDate);
    a("jointCount", jointCount);
    a("recentAddedKey", recentAddedKey);
    a("playedLevelCount", playedLevelCount);
    a("claimedFreeMilestones", claimedFreeMilestones);
    a("claimedPremiumMilestones", claimedPremiumMilestones);
    a.Computed("RemainingTime", [&] { return RemainingTime(); });
    a.Computed("HasJoint", [&] { return HasJoint(); });
    a.Computed("HasPurchased", [&] { return HasPurchased(); });
  }
};

}  // namespace Vorn
