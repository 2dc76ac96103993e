#pragma once

namespace Vorn {

/// Puts AdsSettings, StoreSettings and ShopConfig into the pool. Throws when they are bad, or do not agree.
void LoadMonetizationContent();

}  // namespace Vorn
