#pragma once
#include <map>

namespace Vorn {

class BlockObject;
enum class Colors;
enum class ShapeTypes;

namespace LevelEditorHelper {

/// `Colors` without `Unk`.
inline constexpr int ColorCount = 14;

int GetTileCount(ShapeTypes shape);
/// How many cups of each colour the block takes. A stone takes none.
std::map<Colors, int> SlotShares(const BlockObject& block);

// Either key of the pair; neither counts while a text field has the keyboard.
bool IsShiftHeld();
bool IsAltHeld();

}  // namespace LevelEditorHelper
}  // namespace Vorn
