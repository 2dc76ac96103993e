#pragma once
#include <vector>

#include "board/level/BoardEnums.h"
#include "engine/scene/Component.h"

namespace Vorn {

/// One cell of a tray. Its slots take their colours from its one or two.
class TileObject : public Component {
 public:
  std::vector<Colors> colors;  ///< set when the block is initialised
};

}  // namespace Vorn
