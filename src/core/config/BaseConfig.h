#pragma once
#include "core/base/NamedCache.h"
#include "engine/json/Archive.h"

namespace Vorn {

/// Designer data, read from a file of content/.
struct BaseConfig : NamedCache {};

}  // namespace Vorn
