/*
 * Reads the shop's configuration from an Archive and answers lookups in it. Each Fields method
 * names its keys to the archive and states the rules that the values must meet; ShopConfig's also
 * ties its lists of ids to the packs. That check lets Pack treat an unknown id as an error.
 */
#include "monetization/shop/ShopConfig.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "monetization/segments/UserSegmentData.h"

namespace Vorn {

int PackConfig::GetResourceValueByType(ResourceType type) const {
  // Takes the first entry of the type, whereas GoldAdded takes the last: with gold entries of 100
  // and then 250, this gives 100 and GoldAdded 250.
  const auto found = std::ranges::find(resources, type, &ResourceConfig::type);
  if (found != resources.end()) return found->value;
  Log::Error("Invalid resource type");
  return -1;
}

int PackConfig::GoldAdded() const {
  const auto last = std::ranges::find(resources.rbegin(), resources.rend(), ResourceType::Gold, &ResourceConfig::type);
  return last == resources.rend() ? 0 : last->value;
}

void PackConfig::Fields(Archive& a) {
  a.Required("bundleId", bundleId);
  a.Required("packName", packName);
  a("badge", badge);
  a("resources", resources);
  a("isHaveNoAds", isHaveNoAds);
  a("isStarterPack", isStarterPack);
  a("color", color);
  a("art", art);
  for (const ResourceConfig& resource : resources) a.Check(resource.value > 0, "resources", "must be positive amounts");
}

void NoAdsShowConfig::Fields(Archive& a) {
  a("levelStartShow", levelStartShow);
  a("offsetLevelShow", offsetLevelShow);
  a.Check(offsetLevelShow >= 1, "offsetLevelShow", "must be at least 1");
}

const PackConfig& ShopConfig::Pack(std::string_view bundleId) const {
  // A failed find yields the index packs.size(), at which at() throws std::out_of_range.
  return packs.at(std::ranges::find(packs, bundleId, &PackConfig::bundleId) - packs.begin());
}

void ShopConfig::Fields(Archive& a) {
  const auto checkOnePack = [&](const std::string& field, std::string_view id) {
    // Fails for a missing pack and for a repeated one, since Pack would quietly return the first
    // of two.
    a.Check(std::ranges::count(packs, id, &PackConfig::bundleId) == 1, field,
            "needs exactly one pack for " + std::string(id));
  };
  const auto list = [&](const std::string& field, Ids& ids) {
    a(field, ids);
    for (const std::string& id : ids) checkOnePack(field, id);
  };
  // Read before the id lists, because their checks count in packs.
  a("packs", packs);
  for (const auto& offer : SegmentOfferMapping::Offers) checkOnePack("packs", offer.productId);
  list("packsHaveNoAds", packsHaveNoAds);
  list("packsDontHaveNoAds", packsDontHaveNoAds);
  list("bundles", bundles);
  list("goldPacks", goldPacks);
  list("carousel", carousel);
  a("noAdsPack", noAdsPack);
  checkOnePack("noAdsPack", noAdsPack);
  a("noAdsShow", noAdsShow);
}

}  // namespace Vorn
