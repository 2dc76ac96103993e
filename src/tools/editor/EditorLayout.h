#pragma once
#include "engine/ui/TextInput.h"
#include "kit/Buttons.h"

namespace Vorn {

enum class Colors;

/// What the editor's panels, its palette and its camera agree on. Lengths are canvas units.
namespace EditorLayout {

inline constexpr float ToolbarHeight = 236, HelpHeight = 150, TopHeight = ToolbarHeight + HelpHeight;
inline constexpr float ColorRowsHeight = 216, ShelfHeight = 310, BottomHeight = ColorRowsHeight + ShelfHeight;
inline constexpr float CameraPitch = 64;

/// How much shorter a length on the ground looks, going up the screen.
inline float Foreshortening() { return std::sin(glm::radians(CameraPitch)); }
/// The middle of one of the shelf's ten places, from the middle of the shelf.
inline Vec2 ShelfPlace(int index) { return {(index % 5 - 2) * 200, index < 5 ? 70 : -70}; }

kit::Tone ToneOf(Colors color);
/// A cream field with a caption on its left.
TextInput& AddField(Node& parent, std::string name, Vec2 position, std::string caption, std::string text = {});

}  // namespace EditorLayout
}  // namespace Vorn
