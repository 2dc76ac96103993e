#pragma once
#include "engine/base/MainThread.h"

namespace Vorn {

/// Wraps a callback for an SDK: whichever thread calls it, it runs on the main one, and only while `owner` lasts.
template <class F>
auto OnMainThread(const Object& owner, F callback) {
  return [dispatcher = MainThread::Dispatcher(), guarded = owner.Guard(std::move(callback))](const auto& value) {
    dispatcher->Post([guarded = guarded, value]() mutable { guarded(value); });
  };
}

}  // namespace Vorn
