#pragma once
#include "core/events/EventController.h"

namespace Vorn {

class BlockObject;
using BlockList = std::vector<Ref<BlockObject>>;

/// Sends one of the board's notices with its single payload item.
template <class T>
void NotifyWith(std::string_view notice, T payload) {
  EventController::Notify(notice, {std::any(std::move(payload))});
}

template <class T>
void Observe(std::string_view notice, const Object& owner, std::function<void(const T&)> callback) {
  EventController::AddObserver(notice, owner, [callback = std::move(callback)](const EventData& data) {
    callback(std::any_cast<const T&>(data.at(0)));
  });
}

void NotifyBlock(std::string_view notice, BlockObject& block);
void ObserveBlock(std::string_view notice, const Object& owner, std::function<void(BlockObject&)> callback);

}  // namespace Vorn
