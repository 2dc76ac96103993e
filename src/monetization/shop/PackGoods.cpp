/*
 * Translates pack data into sprites, captions and rows of goods for the shop's cards and popups.
 * Extras turns a pack into items, using IconOf and Quantity for each resource, and AddRow lays
 * those items out. Gold is left out of the items, since callers picture it separately through
 * ArtOf.
 */
#include "monetization/shop/PackGoods.h"

#include <fmt/core.h>

#include <array>

#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "kit/Surfaces.h"
#include "kit/Text.h"

namespace Vorn::PackGoods {
using namespace kit;
namespace {
Sprite IconOf(ResourceType type) {
  switch (type) {
    case ResourceType::Live:
      return Heart();
    case ResourceType::UnlimitedLive:
      return EndlessHeart();
    case ResourceType::Freeze:
      return Snowflake();
    case ResourceType::Hammer:
      return HammerIcon();
    default:
      // Gold would land here too, but Extras filters it out before asking for an icon.
      return Emoji("🎁");
  }
}

Sprite BetweenCoins(Sprite centre, int rows) {
  return Layers({Scaled(CoinPile(rows), 0.42f, {-0.33f, -0.24f}), Scaled(CoinPile(rows), 0.42f, {0.33f, -0.24f}),
                 std::move(centre)});
}
}  // namespace

const Tone& ToneOf(PackColor color) {
  // Indexed by the enum's number, so the order must match PackColor; at() throws for a value
  // beyond the six.
  static constexpr std::array Tones{Blue, Purple, Orange, Pink, Teal, Red};
  return Tones.at(static_cast<int>(color));
}

Sprite ArtOf(PackArt art) {
  switch (art) {
    case PackArt::FewCoins:
      return Scaled(CoinPile(2), 0.85f);
    case PackArt::Coins:
      return CoinPile(3);
    case PackArt::ManyCoins:
      return CoinPile(4);
    case PackArt::Bag:
      return BetweenCoins(Emoji("💰"), 1);
    case PackArt::Chest:
      return BetweenCoins(Chest(Red), 1);
    default:
      return BetweenCoins(Chest(Purple), 2);
  }
}

std::string QuantityText(ResourceType type, int quantity) {
  if (type == ResourceType::UnlimitedLive) return fmt::format("{}m", quantity);
  return (type == ResourceType::Gold ? "" : "x") + std::to_string(quantity);
}

std::string Quantity(const ResourceConfig& resource) {
  // Whole minutes only: 3600 seconds give "60m", and 90 give "1m".
  return QuantityText(resource.type,
                      resource.type == ResourceType::UnlimitedLive ? resource.value / 60 : resource.value);
}

std::vector<Item> Extras(const PackConfig& pack) {
  std::vector<Item> items;
  // Ad removal is a flag and not a resource, so it gets its own item, ahead of the others.
  if (pack.isHaveNoAds) items.push_back({NoAds(), "No Ads"});
  for (const ResourceConfig& resource : pack.resources)
    if (resource.type != ResourceType::Gold) items.push_back({IconOf(resource.type), Quantity(resource)});
  return items;
}

void AddRow(Node& parent, const Placement& placement, const std::vector<Item>& items) {
  constexpr float Gap = 12, WidestWell = 200;
  Node& row = parent.AddChild("Goods", placement);
  // n wells have n - 1 gaps between them: three in a 450-wide row get (450 + 12) / 3 - 12 = 142
  // each. A single item would get 450 and is capped at 200.
  const float width = std::min((row.Size().x + Gap) / static_cast<float>(items.size()) - Gap, WidestWell);
  for (const Item& item : items) {
    Node& well = AddImage(row, "Item", At({}, {width, row.Size().y}), Well(26));
    AddImage(well, "Icon", Stretch(16, 66, 16, 16), item.icon);
    kit::AddText(well, "Amount", BottomBand(52, 10, 6), item.caption, Ink(38));
  }
  auto& layout = row.Add<LayoutGroup>(Axis::Horizontal, Gap);
  // Has to run after the wells are added and before the layout is switched off, or they would not
  // be arranged.
  layout.Rebuild();
  layout.SetEnabled(false);  // the row never changes
}

}  // namespace Vorn::PackGoods
