#pragma once
#include "core/player/ResourceType.h"

namespace Vorn {

/// The wallet. Every change raises UPDATE_RESOURCE_UI with the ResourceType in `p0`.
class HybridData {
 public:
  std::map<ResourceType, int> DictResource;
  int timeRefillLeft = 0;  ///< seconds until the next life
  int timeUnlimitedLive = 0;

  /// Adds a signed amount, within the type's limits. `action` names the cause for analytics.
  void AddResource(ResourceType resource, int value, const std::string& action = {},
                   ItemFrom itemFrom = ItemFrom::Original);
  /// Ignores the limits.
  void SetResource(ResourceType resource, int value);
  /// Takes all of the amount or nothing.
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
  struct Limit {
    int min = 0, max = -1;
  };
  std::map<ResourceType, Limit> m_DictResourceLimit;
};

}  // namespace Vorn
