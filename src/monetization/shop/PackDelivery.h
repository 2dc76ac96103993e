#pragma once
#include <string>

/// What buying a pack or an offer does to the records. No view takes part.
namespace Vorn::PackDelivery {

/// For every pack of the shop.
void RegisterGrants();
/// Adds to the player's number of purchases, and reports it. For other products' grants too.
void CountPurchase(const std::string& productId);

}  // namespace Vorn::PackDelivery
