#pragma once
#include "core/player/PlayerSecret.h"
#include "core/text/CurrencyFormat.h"
#include "engine/ui/Label.h"

namespace Vorn {

/// Shows the lives on a counter: the unlimited time left, or the count with "Full" or the time to the next life.
inline void ShowLives(Label& caption, Label& count, Node& unlimitedSign) {
  HybridData& wallet = GameAccess::Wallet();
  const bool isUnlimited = wallet.IsUnlitmitedLives();
  unlimitedSign.SetActive(isUnlimited);
  count.GetNode().SetActive(!isUnlimited);
  count.text = std::to_string(wallet.GetResourceCount(ResourceType::Live));
  if (isUnlimited)
    caption.text = CurrencyFormat::FormatTime(wallet.GetResourceCount(ResourceType::UnlimitedLive));
  else
    caption.text =
        GameAccess::PlayerData().IsNotFullLives() ? CurrencyFormat::FormatTime(wallet.timeRefillLeft) : "Full";
}

}  // namespace Vorn
