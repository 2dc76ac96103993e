#pragma once
#include <memory>

namespace Vorn {
namespace detail {
void AtEndOfRun(void (*reset)());
}

/// The one T of this run, made on first use. Use it in place of a mutable static: a relaunch starts afresh.
template <class T>
T& RunStatic() {
  static std::unique_ptr<T> instance;
  if (!instance) {
    instance = std::make_unique<T>();
    detail::AtEndOfRun([] { instance.reset(); });
  }
  return *instance;
}

/// Destroys every RunStatic, the newest first.
void ResetRunStatics();

}  // namespace Vorn
