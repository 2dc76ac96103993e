#pragma once
#include "engine/text/TextStyle.h"

/// The game's look: a sunny juice bar, bright, chunky and toy-like.
namespace Vorn::kit {

/// The four shades of one surface.
struct Tone {
  Color top, bottom, lip, edge;
};

inline constexpr Tone Green{Hex(0x8BF05A), Hex(0x4FD23A), Hex(0x2A8F1E), Hex(0x17610F)};
inline constexpr Tone Blue{Hex(0x58B4FF), Hex(0x2F7BEA), Hex(0x1C4FA8), Hex(0x16306E)};
inline constexpr Tone Gold{Hex(0xFFE36B), Hex(0xFFC531), Hex(0xE08A0B), Hex(0x8A4A00)};
inline constexpr Tone Red{Hex(0xFF8078), Hex(0xF2484B), Hex(0xB92533), Hex(0x74121F)};
inline constexpr Tone Purple{Hex(0xBC74FF), Hex(0x8E3BE0), Hex(0x6522AD), Hex(0x3C1170)};
inline constexpr Tone Orange{Hex(0xFFB84A), Hex(0xFF8A1F), Hex(0xCF5A0A), Hex(0x7E3300)};
inline constexpr Tone Pink{Hex(0xFFA3CD), Hex(0xFF62A5), Hex(0xCC3379), Hex(0x7E1748)};
inline constexpr Tone Teal{Hex(0x62EBD8), Hex(0x1FC2B8), Hex(0x128A8E), Hex(0x0A5158)};
inline constexpr Tone Cream{Hex(0xFFFDF6), Hex(0xFFF4DC), Hex(0xE9CB93), Hex(0xC08F4B)};
inline constexpr Tone Silver{Hex(0xF2F6FF), Hex(0xBFCCEE), Hex(0x8494C4), Hex(0x46558A)};
inline constexpr Tone Bronze{Hex(0xFFC79B), Hex(0xEE9558), Hex(0xB9672F), Hex(0x7A3A14)};
inline constexpr Tone Mint{Hex(0xD5FBAE), Hex(0xA8EE7C), Hex(0x4FB92F), Hex(0x2A8F1E)};

inline constexpr Color Brown = Hex(0x813F00);
inline constexpr Color Night = Hex(0x10184A);
inline constexpr Color Navy = Hex(0x16306E);
inline constexpr Color Sand = Hex(0xF9E2B5);

/// White, outlined in the edge colour of the surface under it.
constexpr TextStyle Outlined(float size, const Tone& surface = Blue) { return {size, White, surface.edge}; }
/// Plain brown, for cream surfaces.
constexpr TextStyle Ink(float size) { return {size, Brown}; }
/// An amount of gold or goods.
constexpr TextStyle Amount(float size) { return {size, White, Brown}; }

}  // namespace Vorn::kit
