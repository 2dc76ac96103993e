/*
 * Wraps the block in a Ref before sending, which is the exact type ObserveBlock casts to; a plain
 * pointer in the payload would make that cast throw.
 */
#include "board/BoardNotices.h"

#include "board/blocks/BlockObject.h"

namespace Vorn {

void NotifyBlock(std::string_view notice, BlockObject& block) { NotifyWith(notice, Ref(&block)); }

}  // namespace Vorn
