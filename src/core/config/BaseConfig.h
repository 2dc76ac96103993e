#pragma once
#include "core/base/NamedCache.h"
#include "engine/json/Archive.h"

namespace Vorn {

/// Designer data, read from a file of content/.
struct BaseConfig : NamedCache {
  /// A hook for authoring tools. It does nothing: a running program never rewrites its content.
  void SetDirtyAndSave() {}
};

}  // namespace Vorn
