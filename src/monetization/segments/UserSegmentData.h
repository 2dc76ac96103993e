#pragma once
#include <array>

#include "engine/json/Archive.h"

namespace Vorn {

enum class SegmentStatus { NonPay, LowPay, HighPay };
enum class SegmentValue { Low, Normal };
/// Where an offer was seen.
enum class SegmentOfferSource { Popup, InGame, Shop };

struct UserSegmentInfo {
  SegmentStatus status;
  SegmentValue value;
  bool operator==(const UserSegmentInfo&) const = default;
  constexpr int Hash() const { return static_cast<int>(status) * 31 + static_cast<int>(value); }
};

/// The saved record of what the player has paid, and of the segment that it puts them in.
struct UserSegmentData {
  std::map<int, float> PayInfo;  ///< by level, in the store's currency
  bool isActiveSegment = false;
  int spendDownSegment = 0;  ///< level starts left before a demotion
  int pendingActive = 0;     ///< level starts left before the next offer
  SegmentStatus segmentStatus = SegmentStatus::NonPay;
  SegmentValue segmentValue = SegmentValue::Normal;
  std::vector<std::string> boughtOffer;

  /// "NonPay-Normal".
  std::string SegmentString() const { return EnumName(segmentStatus) + '-' + EnumName(segmentValue); }
  bool HasBought(std::string_view offerName) const { return std::ranges::count(boughtOffer, offerName) > 0; }

  void Fields(Archive& a) {
    a("PayInfo", PayInfo);
    a("isActiveSegment", isActiveSegment);
    a("spendDownSegment", spendDownSegment);
    a("pendingActive", pendingActive);
    a("segmentStatus", segmentStatus);
    a("segmentValue", segmentValue);
    a("boughtOffer", boughtOffer);
    a.Computed("SegmentString", [this] { return SegmentString(); });
  }
};

namespace SegmentOfferMapping {

struct Offer {
  UserSegmentInfo segment;
  std::string_view name, productId, displayName;
  bool isOneTime = false;
};

inline constexpr std::string_view StarterPack = "starter_pack";

/// One for each segment. A one-time offer that has been bought gives way to the next.
inline constexpr std::array<Offer, 6> Offers{{
    {{SegmentStatus::NonPay, SegmentValue::Low}, "nonpay_low", "com.pelto.game.nonpay_low", "Legendary Offer", true},
    {{SegmentStatus::NonPay, SegmentValue::Normal}, StarterPack, "com.pelto.game.starterpack", "Starter Pack", true},
    {{SegmentStatus::LowPay, SegmentValue::Low}, "lowpay_low", "com.pelto.game.lowpay_low", "Elite Bundle"},
    {{SegmentStatus::LowPay, SegmentValue::Normal}, "lowpay_normal", "com.pelto.game.lowpay_normal", "VIP Bundle"},
    {{SegmentStatus::HighPay, SegmentValue::Low}, "highpay_low", "com.pelto.game.highpay_low", "Ultra Bundle"},
    {{SegmentStatus::HighPay, SegmentValue::Normal}, "highpay_normal", "com.pelto.game.highpay_normal", "Mega Bundle"},
}};

/// The offer with that value in that field; null when there is none.
template <class Field, class Value>
const Offer* Find(Field Offer::* field, const Value& value) {
  const auto found = std::ranges::find(Offers, Field(value), field);
  return found == Offers.end() ? nullptr : &*found;
}

/// Each segment's offer, by `UserSegmentInfo::Hash`.
inline const std::map<int, std::string_view> OfferMap = [] {
  std::map<int, std::string_view> names;
  for (const Offer& offer : Offers) names.emplace(offer.segment.Hash(), offer.name);
  return names;
}();
/// The offer that each product is.
inline const std::map<std::string_view, std::string_view, std::less<>> OfferNameMap = [] {
  std::map<std::string_view, std::string_view, std::less<>> names;
  for (const Offer& offer : Offers) names.emplace(offer.productId, offer.name);
  return names;
}();

inline std::string_view GetOfferName(UserSegmentInfo segment) { return OfferMap.at(segment.Hash()); }
/// Empty for a product that is no segment offer.
inline std::string_view GetOfferNameOfProduct(std::string_view productId) {
  const auto name = OfferNameMap.find(productId);
  return name == OfferNameMap.end() ? std::string_view() : name->second;
}

}  // namespace SegmentOfferMapping
}  // namespace Vorn
