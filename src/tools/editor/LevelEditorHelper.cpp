/*
 * Answers the editor's questions about shapes, slot colours and modifier keys, keeping no state of
 * its own.
 */
#include "tools/editor/LevelEditorHelper.h"

#include "board/blocks/BlockObject.h"
#include "engine/input/Input.h"

namespace Vorn::LevelEditorHelper {
namespace {
// The colour rows cast 0 to ColorCount - 1 into Colors, so a new colour must raise both.
static_assert(ColorCount == static_cast<int>(Colors::Unk));

bool IsHeld(const std::string& modifier) {
  return !Input::IsKeyboardTaken() && (Input::IsKeyHeld("Left " + modifier) || Input::IsKeyHeld("Right " + modifier));
}
}  // namespace

int GetTileCount(ShapeTypes shape) {
  return shape >= ShapeTypes::One && shape <= ShapeTypes::Cross ? static_cast<int>(ShapeOffsets(shape).size()) : 0;
}

std::map<Colors, int> SlotShares(const BlockObject& block) {
  std::map<Colors, int> shares;
  if (block.IsStone()) return shares;
  for (const SlotInfo& slot : block.Slots()) {
    ++shares[slot.color];
    // In a layer box each slot also counts for the last listed colour: 4 red slots over blue give
    // red 4, blue 4.
    if (block.specialInfo.isLayerBox) ++shares[block.ListColor.back()];
  }
  return shares;
}

bool IsShiftHeld() { return IsHeld("Shift"); }
bool IsAltHeld() { return IsHeld("Alt"); }

}  // namespace Vorn::LevelEditorHelper
