#pragma once
#include "core/player/ResourceType.h"

namespace Vorn {

/// The wallet. Every change raises UPDATE_RESOURCE_UI with the ResourceType in `p0`. What is paid into it or out of
/// it asks for a save at the frame's end (SAVE_DATA), so that no payout or charge is lost with the process.
class HybridData {
 public:
  std::map<ResourceType, int> DictResource;
  int timeRefillLeft = 0;  ///< seconds until the next life
  int timeUnlimitedLive = 0;

  /// Adds a signed amount, within the type's limits, and asks for a save. `action` names the cause for analytics.
  void AddResource(ResourceType resource, int value, const std::string& action = {},
                   ItemFrom itemFrom = ItemFrom::Original);
  /// What the passing time adds or takes, within the limits. It asks for no save: a start works it out again.
  void AddByTime(ResourceType resource, int value) { AddWithinLimits(resource, value); }
  /// Ignores the limits.
  void SetResource(ResourceType resource, int value);
  /// Takes all of the amount or nothing, and asks for a save when it takes.
  bool TryUse(ResourceType resource, int amount);
  /// A `max` below 1 is no maximum. It counts from the next AddResource.
  void SetResourceLimit(ResourceType resource, int min, int max) { m_DictResourceLimit[resource] = {min, max}; }

  int GetResourceCount(ResourceType resource) { return DictResource[resource]; }
  bool IsEnoughResource(ResourceType resource, int amount) { return GetResourceCount(resource) >= amount; }
  bool IsCanPlayWithLife() { return IsUnlitmitedLives() || !IsOutOfLives(); }
  bool IsNotFullLives() { return GetResourceCount(ResourceType::Live) < m_DictResourceLimit[ResourceType::Live].max; }
  bool IsOutOfLives() { return GetResourceCount(ResourceType::Live) <= 0; }
  bool IsUnlitmitedLives() { return GetResourceCount(ResourceType::UnlimitedLive) > 0; }

  static void RaiseUpdate(ResourceType resource);
  void Fields(Archive& a);

 private:
  void AddWithinLimits(ResourceType resource, int value);

  struct Limit {
    int min = 0, max = -1;
  };
  std::map<ResourceType, Limit> m_DictResourceLimit;
};

}  // namespace Vorn
