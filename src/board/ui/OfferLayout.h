#pragma once
#include "kit/Buttons.h"

/// What the two in-level offers, more time and more helpers, have in common.
namespace Vorn::OfferLayout {

/// High enough to leave room for the pack carousel underneath.
inline constexpr float PanelHeight = 1080, PanelY = 250;

/// Rays and sparkles for a picture, which goes under the result.
Node& AddSpotlight(Node& parent, float y);
/// Green, with its price in gold on the right.
Button& AddPriceButton(Node& parent, std::string name, float y, std::string caption, Label*& price);

}  // namespace Vorn::OfferLayout
