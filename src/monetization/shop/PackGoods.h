#pragma once
#include "kit/Icons.h"
#include "monetization/shop/ShopConfig.h"

/// How packs and their goods are pictured.
namespace Vorn::PackGoods {

struct Item {
  Sprite icon;
  std::string caption;
};

const kit::Tone& ToneOf(PackColor color);
Sprite ArtOf(PackArt art);
/// "500" of gold, "60m" of unlimited lives (counted in minutes), "x2" of anything else.
std::string QuantityText(ResourceType type, int quantity);
/// Of a pack's entry, whose unlimited lives are counted in seconds.
std::string Quantity(const ResourceConfig& resource);
/// Everything in the pack but its gold.
std::vector<Item> Extras(const PackConfig& pack);
/// A row of wells that share the rectangle evenly.
void AddRow(Node& parent, const Placement& placement, const std::vector<Item>& items);

}  // namespace Vorn::PackGoods
