#pragma once
#include "engine/ui/Image.h"
#include "kit/Palette.h"

/// Pictures that keep their shape and fit the rectangle. For the rest, use Emoji.
namespace Vorn::kit {

inline Sprite Coin() { return Emoji("🪙"); }
inline Sprite Heart() { return Emoji("❤️"); }
inline Sprite Snowflake() { return Emoji("❄️"); }
inline Sprite HammerIcon() { return Emoji("🔨"); }
inline Sprite AlarmClock() { return Emoji("⏰"); }

/// A pyramid of 1 to 4 rows.
Sprite CoinPile(int rows);
Sprite EndlessHeart();
Sprite NoAds();
Sprite JuiceCup(const Tone& juice, std::string fruit);
Sprite Chest(const Tone& tone, bool isOpen = false);
/// The chest in two parts, for a lid that lifts: both fill the same 10:9 rectangle as Chest.
Sprite ChestBody(const Tone& tone);
Sprite ChestLid(const Tone& tone);
/// A face on a rounded tile.
Sprite Avatar(std::string emoji, const Tone& tone);
/// A white tick on a green disc.
Sprite Ticked();
Sprite Cloud();
Sprite Sparkle(Color color = White);
/// A few sparkles that twinkle, spread over the rectangle.
Sprite Sparkles(Color color = White);

}  // namespace Vorn::kit
