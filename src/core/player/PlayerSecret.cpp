/*
 * Works out the parts of the player record that depend on the config, the services and the clock,
 * and names its saved fields. The wallet inside holds the count of lives but takes its limit from
 * MaxLives, so SetUpgradeMaxLives changes flag, limit and count together.
 */
#include "core/player/PlayerSecret.h"

#include "core/base/Pool.h"
#include "core/config/GameConfig.h"
#include "services/hub/ServiceData.h"

namespace Vorn {
namespace {
constexpr int UpgradedMaxLives = 8;
}

bool PlayerSecret::IsNoAds() const { return Pool::Get<ServiceData>().isNoAds; }

int PlayerSecret::MaxLives() const { return isUpgradeLives ? UpgradedMaxLives : HybridConfig().lifeConfig.maxLife; }

void PlayerSecret::Init() {
  // Written straight into the map, so no UI event is raised and no limit applies.
  hybridData.DictResource[ResourceType::Live] = HybridConfig().lifeConfig.maxLife;
  AddInitResource();
}

// Sets the amounts rather than adding to them, so a second call puts gold and helpers back to
// their start.
void PlayerSecret::AddInitResource() {
  hybridData.DictResource[ResourceType::Gold] = Config().initGold;
  for (const auto helper : {ResourceType::Freeze, ResourceType::Hammer})
    hybridData.DictResource[helper] = Config().gameplayConfig.GetHelperData(helper)->initialAmount;
}

void PlayerSecret::AddUserVersion(const std::string& version, const std::string& abVersion, bool isForceSet) {
  // The first AB version seen for an app version stays unless the change is forced.
  if (isForceSet || !dictUserVersion.contains(version)) dictUserVersion[version] = abVersion;
}

void PlayerSecret::SetUpgradeMaxLives(bool isUpgrade) {
  // The flag goes first because MaxLives reads it. An upgrade fills the lives to 8; taking it back
  // only cuts what is above the config's maximum, so with 5 there, 7 becomes 5 and 3 stays 3.
  isUpgradeLives = isUpgrade;
  hybridData.SetResourceLimit(ResourceType::Live, 0, MaxLives());
  if (isUpgrade || hybridData.GetResourceCount(ResourceType::Live) > MaxLives())
    hybridData.SetResource(ResourceType::Live, MaxLives());
}

void PlayerSecret::SaveLastPlayTime() {
  // Both times only move forward. If the latest save was at 500 and the clock now says 400, both
  // become 500.
  lastTickPlayTime = std::max(lastTickPlayTime, startTickPlayTime);
  startTickPlayTime = std::max(lastTickPlayTime, DateTime::Now().Ticks());
}

void PlayerSecret::Fields(Archive& a) {
  a("lastTickPlayTime", lastTickPlayTime);
  a("startTickPlayTime", startTickPlayTime);
  a("lastVersion", lastVersion);
  a("session", session);
  a("levelShowAdsPack", levelShowAdsPack);
  a("isBoughtStarterPack", isBoughtStarterPack);
  a("levelShowStarterPack", levelShowStarterPack);
  a("hasShowedStarterPack", hasShowedStarterPack);
  a("goldAdded", goldAdded);
  a("level", level);
  a("levelTracking", levelTracking);
  a("levelFirstTime", levelFirstTime);
  a("countPlayLevel", countPlayLevel);
  a("isSound", isSound);
  a("isMusic", isMusic);
  a("isVibrate", isVibrate);
  a("showOfferTimes", showOfferTimes);
  a("buyTimes", buyTimes);
  a("sessionStartLevel", sessionStartLevel);
  a("dictUserVersion", dictUserVersion);
  a("hybridData", hybridData);
  a("firstTryWins", firstTryWins);
  a("flagCheckTryWins", flagCheckTryWins);
  a("streakCupWins", streakCupWins);
  a("unlockFeatures", unlockFeatures);
  a("isUpgradeLives", isUpgradeLives);
  a("ratedApp", ratedApp);
  a.Computed("IsFirstTime", [&] { return IsFirstTime(); });
  a.Computed("isNoAds", [&] { return IsNoAds(); });
  a.Computed("LevelSessionCount", [&] { return LevelSessionCount(); });
  a.Computed("MaxLives", [&] { return MaxLives(); });
}

}  // namespace Vorn
