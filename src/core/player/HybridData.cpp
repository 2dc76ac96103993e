#include "core/player/HybridData.h"

#include <climits>

#include "core/events/EventController.h"

namespace Vorn {

void HybridData::RaiseUpdate(ResourceType resource) {
  EventController::RaiseEvent(EventList::GamePlay::UPDATE_RESOURCE_UI, {.p0 = resource});
}

void HybridData::AddResource(ResourceType resource, int value, const std::string& /*action*/, ItemFrom /*itemFrom*/) {
  const auto [min, max] = m_DictResourceLimit[resource];
  const std::int64_t sum = std::int64_t{GetResourceCount(resource)} + value;
  SetResource(resource,
              static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(sum, min), max >= 1 ? max : INT_MAX)));
}

void HybridData::SetResource(ResourceType resource, int value) {
  DictResource[resource] = value;
  RaiseUpdate(resource);
}

bool HybridData::TryUse(ResourceType resource, int amount) {
  if (!DictResource.contains(resource) || !IsEnoughResource(resource, amount)) return false;
  SetResource(resource, GetResourceCount(resource) - amount);
  return true;
}

void HybridData::Fields(Archive& a) {
  a("DictResource", DictResource);
  a("timeRefillLeft", timeRefillLeft);
  a("timeUnlimitedLive", timeUnlimitedLive);
}

}  // namespace Vorn
