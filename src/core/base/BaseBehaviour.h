/*
 * Caches component look-ups by type: own-node and child results per instance, scene results in one
 * cache shared by all. Each goes through Remember, which runs the search only when the type has no
 * entry.
 */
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
    return Remember<T>(GetDictionary, [&] { return GetNode().Get<T>(); });
  }
  template <class T>
  T* SingleGetChild(Search search = Search::ActiveOnly) {
    // The key is T alone, so once an entry exists, a different search argument does not change the
    // answer.
    return Remember<T>(GetChildDictionary, [&] { return GetNode().GetInChildren<T>(search); });
  }
  /// In the loaded scenes.
  template <class T>
  static T* SingleFind() {
    return Remember<T>(FindDictionary(), [] { return Scenes::FindFirst<T>(); });
  }

  using NamedCache::SingleClear;
  template <class T>
  void SingleClear() {
    NamedCache::SingleClear<T>();
    // Keyed by Ref<T>, because that is what Remember stores.
    FindDictionary().SingleClear<Ref<T>>();
  }
  static void SingleClearFind() { FindDictionary().SingleClearCreateIfNotExist(); }

 private:
  struct Found : NamedCache {};
  /// For the run.
  static NamedCache& FindDictionary() { return RunStatic<Found>(); }
  template <class T, class Find>
  static T* Remember(NamedCache& cache, Find find) {
    return *cache.SingleCreateIfNotExist<Ref<T>>(find);
  }

  NamedCache GetDictionary, GetChildDictionary;
};

}  // namespace Vorn
