#pragma once
#include "board/level/BoardEnums.h"
#include "core/base/GameBehaviour.h"

namespace Vorn {

/// The stretch of the board's rim that runs round one cell.
class MapBorderObject : public GameBehaviour {
 public:
  /// Adds the pieces for the sides that have no neighbour. A lone cell gets none.
  void SetupBorder(const std::vector<Direction>& sides);
};

/// Holds the two models that a corner of the rim may show. It has no behaviour.
class CornerObject : public GameBehaviour {
 public:
  Node *straight = nullptr, *corner = nullptr;
};

}  // namespace Vorn
