#pragma once
#include "engine/ui/Label.h"

namespace Vorn {

/// One entry of an opened chest. The panel that holds it fills both fields.
struct RewardUI : Component {
  Label* valueReward = nullptr;
  bool haveData = false;
};

}  // namespace Vorn
