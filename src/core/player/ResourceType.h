#pragma once
#include "engine/json/Archive.h"

namespace Vorn {

/// UnlimitedLive counts the seconds left.
enum class ResourceType { Gold, Currency2, Live, Item1, Item2, Item3, UnlimitedLive, Freeze, Hammer };

namespace TrackingEvent {
/// Where gold came from: play, a rewarded ad, or a purchase.
enum class ItemFrom { Original, SRA, IAP };
}  // namespace TrackingEvent
using TrackingEvent::ItemFrom;

/// One line of a pack.
struct ResourceConfig {
  ResourceType type = ResourceType::Gold;
  int value = 0;

  void Fields(Archive& a) {
    a.Required("type", type);
    a.Required("value", value);
  }
};

}  // namespace Vorn
