#pragma once
#include "core/base/GameBehaviour.h"

namespace Vorn {

/// A marker, with no behaviour.
class WinLoseViewUpdate : public GameBehaviour {};

}  // namespace Vorn
