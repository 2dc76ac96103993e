#pragma once
#include "core/config/BaseConfig.h"
#include "engine/scene/Template.h"

namespace Vorn {

/// The templates of the board being edited.
struct MapPrefabsConfig : BaseConfig {
  std::vector<Template> gridBorder;  ///< the places for a door; the first is used
};

}  // namespace Vorn
