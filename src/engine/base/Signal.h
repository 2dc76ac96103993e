#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Object.h"
#include "engine/log/Log.h"

namespace Vorn {

/// A list of handlers, each of which ends with its owner.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  void Connect(const Object& owner, Handler handler) {
    std::erase_if(m_Slots, [](const auto& slot) { return !slot->owner.IsAlive(); });
    m_Slots.push_back(std::make_shared<Slot>(Slot{owner.Id(), std::move(handler)}));
  }
  void Disconnect(const Object& owner) {
    std::erase_if(m_Slots, [&](const auto& slot) { return slot->owner == owner.Id(); });
  }
  void Clear() { m_Slots.clear(); }

  /// Calls the handlers in the order of connection. Changes made meanwhile count from the next call.
  void Emit(Args... args) const {
    for (const auto& slot : std::vector(m_Slots))
      if (slot->owner.IsAlive()) LogExceptions([&] { slot->handler(args...); });
  }

 private:
  struct Slot {
    ObjectId owner;
    Handler handler;
  };
  std::vector<std::shared_ptr<Slot>> m_Slots;
};

}  // namespace Vorn
