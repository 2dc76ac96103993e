#pragma once
#include "core/base/GameAccess.h"
#include "core/player/HybridData.h"
#include "core/time/DateTime.h"

namespace Vorn {

/// The saved player record.
class PlayerSecret : public IData {
 public:
  std::int64_t lastTickPlayTime = 0;   ///< the save before the latest, in local ticks
  std::int64_t startTickPlayTime = 0;  ///< the latest save; 0 before the first
  std::string lastVersion;
  int session = 0;  ///< app starts

  int level = 1;           ///< the next to play
  int levelTracking = 1;   ///< the one being played
  int levelFirstTime = 0;  ///< the last whose first start was reported
  int countPlayLevel = 0, sessionStartLevel = 0;
  int firstTryWins = 0, streakCupWins = 0;
  int flagCheckTryWins = 0;  ///< equals `level` while the first try lasts
  std::vector<std::string> unlockFeatures;

  HybridData hybridData;
  int goldAdded = 0;  ///< won since coins last flew in at home
  bool isUpgradeLives = false;

  int levelShowAdsPack = 0, levelShowStarterPack = 11, showOfferTimes = 0, buyTimes = 0;
  bool isBoughtStarterPack = false, hasShowedStarterPack = false;

  bool isSound = true, isMusic = true, isVibrate = true, ratedApp = false;
  std::map<std::string, std::string> dictUserVersion;  ///< the AB version of each app version

  bool IsFirstTime() const { return session == 1; }
  int LevelSessionCount() const { return session - sessionStartLevel + 1; }
  bool IsNoAds() const;
  int MaxLives() const;
  bool IsNotFullLives() { return hybridData.GetResourceCount(ResourceType::Live) < MaxLives(); }
  bool IsOutOfLives() { return hybridData.IsOutOfLives(); }
  bool IsUnLimitedLives() { return hybridData.IsUnlitmitedLives(); }

  /// What a new player starts with.
  void Init();
  void AddInitResource();
  void InitState() { goldAdded = 0; }
  void AddLevel() { ++level; }
  void AddUserVersion(const std::string& version, const std::string& abVersion, bool isForceSet);
  void SetUpgradeMaxLives(bool isUpgrade);
  void SaveLastPlayTime();
  DateTime GetLastPlayDateTime() const { return lastTickPlayTime == 0 ? DateTime::Now() : DateTime(lastTickPlayTime); }

  void Fields(Archive& a);
};

}  // namespace Vorn
