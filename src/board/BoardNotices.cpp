#include "board/BoardNotices.h"

#include "board/blocks/BlockObject.h"

namespace Vorn {

void NotifyBlock(std::string_view notice, BlockObject& block) { NotifyWith(notice, Ref(&block)); }

void ObserveBlock(std::string_view notice, const Object& owner, std::function<void(BlockObject&)> callback) {
  Observe<Ref<BlockObject>>(notice, owner, [callback = std::move(callback)](BlockObject* block) {
    if (block) callback(*block);
  });
}

}  // namespace Vorn
