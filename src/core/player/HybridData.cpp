/*
 * Changes the resource counts and announces them. AddResource, AddByTime and TryUse all end in
 * SetResource, which stores the count and raises the UI event; the first and last then ask for a
 * save, and AddResource also reports gold and helpers to analytics when the services exist.
 */
#include "core/player/HybridData.h"

#include <climits>

#include "core/events/EventController.h"
#include "services/analytics/TrackingEvents.h"
#include "services/hub/ServicesController.h"

namespace Vorn {
namespace {
void TrackGold(ServicesController& services, int amount, const std::string& action, ItemFrom itemFrom) {
  if (amount <= 0)
    services.PushEvent(TrackingEvent::GoldOut(amount, action));
  else if (itemFrom == ItemFrom::IAP)
    services.PushEvent(TrackingEvent::GoldInIAP(amount, action));
  else if (itemFrom == ItemFrom::SRA)
    services.PushEvent(TrackingEvent::GoldInRSA(amount, action));
  else
    services.PushEvent(TrackingEvent::GoldInOrigin(amount, action));
}
}  // namespace

void HybridData::RaiseUpdate(ResourceType resource) {
  EventController::RaiseEvent(EventList::GamePlay::UPDATE_RESOURCE_UI, {.p0 = resource});
}

// The sum is 64 bits wide so that it cannot overflow before it is cut. With limits 0 and 5, 3
// lives + 4 give 5 and 3 - 4 give 0; a type without limits set gets a minimum of 0 and no maximum.
void HybridData::AddWithinLimits(ResourceType resource, int value) {
  const auto [min, max] = m_DictResourceLimit[resource];
  const std::int64_t sum = std::int64_t{GetResourceCount(resource)} + value;
  SetResource(resource,
              static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(sum, min), max >= 1 ? max : INT_MAX)));
}

void HybridData::AddResource(ResourceType resource, int value, const std::string& action, ItemFrom itemFrom) {
  AddWithinLimits(resource, value);
  EventController::RaiseEvent(EventList::SAVE_DATA);

  auto* services = Controllers::Get<ServicesController>();
  if (!services) return;
  if (resource == ResourceType::Gold) TrackGold(*services, value, action, itemFrom);
  if ((resource == ResourceType::Freeze || resource == ResourceType::Hammer) && !action.empty())
    services->PushEvent(
        TrackingEvent::AddItem(ToLower(EnumName(resource)), action, GetResourceCount(resource) - value));
}

void HybridData::SetResource(ResourceType resource, int value) {
  DictResource[resource] = value;
  RaiseUpdate(resource);
}

bool HybridData::TryUse(ResourceType resource, int amount) {
  // Asking contains first keeps operator[] from adding an empty entry for a type never owned.
  if (!DictResource.contains(resource) || !IsEnoughResource(resource, amount)) return false;
  SetResource(resource, GetResourceCount(resource) - amount);
  EventController::RaiseEvent(EventList::SAVE_DATA);
  return true;
}

// The limits are not saved, so they must be set again in each run.
void HybridData::Fields(Archive& a) {
  a("DictResource", DictResource);
  a("timeRefillLeft", timeRefillLeft);
  a("timeUnlimitedLive", timeUnlimitedLive);
}

}  // namespace Vorn
