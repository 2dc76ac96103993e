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

/// Each callback gets a wrapper of its own type, so that an owner may hear one notice in two ways.
template <class T, class Callback>
void Observe(std::string_view notice, const Object& owner, Callback callback) {
  EventController::AddObserver(notice, owner, [callback = std::move(callback)](const EventData& data) {
    callback(std::any_cast<const T&>(data.at(0)));
  });
}

void NotifyBlock(std::string_view notice, BlockObject& block);
template <class Callback>
void ObserveBlock(std::string_view notice, const Object& owner, Callback callback) {
  Observe<Ref<BlockObject>>(notice, owner, [callback = std::move(callback)](BlockObject* block) {
    if (block) callback(*block);
  });
}

}  // namespace Vorn
