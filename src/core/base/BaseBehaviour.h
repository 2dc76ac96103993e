#pragma once
#include "core/base/NamedCache.h"
#include "engine/base/RunStatic.h"
#include "engine/scene/Scenes.h"

namespace Vorn {

/// A component with look-ups that are made once; a miss is remembered too.
class BaseBehaviour : public Component, public NamedCache {
 public:
  template <class T>
  T* SingleGet() {
    return Remember<T>(m_Own, [&] { return GetNode().Get<T>(); });
  }
  template <class T>
  T* SingleGetChild(Search search = Search::ActiveOnly) {
    return Remember<T>(m_InChildren, [&] { return GetNode().GetInChildren<T>(search); });
  }
  /// In the loaded scenes.
  template <class T>
  static T* SingleFind() {
    return Remember<T>(RunStatic<Found>(), [] { return Scenes::FindFirst<T>(); });
  }

  using NamedCache::SingleClear;
  template <class T>
  void SingleClear() {
    NamedCache::SingleClear<T>();
    RunStatic<Found>().SingleClear<Ref<T>>();
  }
  static void SingleClearFind() { RunStatic<Found>().SingleClearCreateIfNotExist(); }

 private:
  struct Found : NamedCache {};
  template <class T, class Find>
  static T* Remember(NamedCache& cache, Find find) {
    return *cache.SingleCreateIfNotExist<Ref<T>>(find);
  }

  NamedCache m_Own, m_InChildren;
};

}  // namespace Vorn
