/*
 * Configuration for the tabs and the lives. Fields reads both and then demands exactly one entry
 * for each tab type, which is what GetConfig relies on.
 */
#pragma once
#include <algorithm>

#include "core/config/BaseConfig.h"

namespace Vorn {

enum class TabType { Shop, Home, Leaderboard };

struct TabConfig {
  TabType type = TabType::Home;
  std::string skeletonData;  ///< the emoji that the tab's rig animates

  void Fields(Archive& a) {
    a.Required("type", type);
    a.Required("skeletonData", skeletonData);
  }
};

struct LifeConfig {
  int maxLife = 5;
  // The default of 1800 is 30 minutes.
  int timeRefill = 1800;  ///< seconds
  int refillPrice = 900;

  void Fields(Archive& a) {
    a("maxLife", maxLife);
    a("timeRefill", timeRefill);
    a("refillPrice", refillPrice);
    a.Check(maxLife >= 1, "maxLife", "must be at least 1");
    a.Check(timeRefill >= 1, "timeRefill", "must be at least 1");
    a.Check(refillPrice >= 0, "refillPrice", "must not be negative");
  }
};

class HybridConfig : public BaseConfig {
 public:
  std::vector<TabConfig> listTabConfig;
  LifeConfig lifeConfig;

  const TabConfig& GetConfig(TabType type) const {
    // For a type without an entry, find gives the end, the index equals the list's size, and at
    // throws instead of reading past it.
    return listTabConfig.at(std::ranges::find(listTabConfig, type, &TabConfig::type) - listTabConfig.begin());
  }

  void Fields(Archive& a) {
    a("listTabConfig", listTabConfig);
    a("lifeConfig", lifeConfig);
    // Counting per type catches gaps and duplicates alike: Shop, Home, Home has the right length,
    // but fails for Home with 2 and for Leaderboard with 0.
    for (const auto& [type, name] : Enumerators<TabType>())
      a.Check(std::ranges::count(listTabConfig, type, &TabConfig::type) == 1, "listTabConfig",
              "needs one entry for " + std::string(name));
  }
};

}  // namespace Vorn
