#pragma once
#include "core/base/GameAccess.h"
#include "core/config/HybridConfig.h"
#include "core/time/DateTime.h"

namespace Vorn {

struct HybridGame {
  TabType currentTab = TabType::Shop;
};

/// What lasts for the run and is never saved. The AB-test applier replaces it, so ask for it each time.
struct Game {
  HybridGame hybrid;
  bool isDebugReset = false;  ///< nothing is saved while it is set
  int emptyData = 0;
  DateTime timeStartLevel, timeEndLevel;

  // Set by the AB tests.
  int abVersion = 0;
  float timeDelayFullAds = 0;
  bool isVisualV2 = false, isUserSegment = false, isHelperPurchase = false;

  void SetTimeStartLevel() { timeStartLevel = DateTime::Now(); }
  void SetTimeEndLevel() { timeEndLevel = DateTime::Now(); }
  std::int64_t TimeFinishLevel() const { return WholeSeconds(timeEndLevel - timeStartLevel); }
};

}  // namespace Vorn
