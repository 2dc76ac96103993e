#pragma once
#include "board/blocks/BlockObject.h"

namespace Vorn {

/// The strap between two joined blocks. It goes when either is resolved.
class ConnectObject : public Component {
 public:
  void Build();
  void Init(BlockObject& from, BlockObject& to, const GridTile& fromCell, const GridTile& toCell);

 private:
  void CheckToDestroy(const BlockObject& resolved);

  Ref<BlockObject> m_FromBlock, m_ToBlock;
};

}  // namespace Vorn
