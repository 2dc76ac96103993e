#pragma once

namespace Vorn {

class AdsController;
class DataController;
class GameConfig;
class GamePlayGroup;
class HybridConfig;
class HybridData;
class InGamePlayGroup;
class PlayerSecret;
class SceneController;
class ServicesController;
class UIGroup;
struct Game;

/// The run's shared objects, looked up at each call. Do not keep what they give: some of it gets replaced.
struct GameAccess {
  static ServicesController& Services();
  static DataController& Data();
  static SceneController& Scene();
  static Vorn::AdsController& AdsController();
  static Vorn::Game& Game();
  /// A detached stand-in while no level is loaded.
  static GamePlayGroup& GamePlay();
  /// Null while no level is loaded.
  static InGamePlayGroup* InGame();
  static PlayerSecret& PlayerData();
  static HybridData& Wallet();
  static UIGroup& UI();
  static GameConfig& Config();
  static const Vorn::HybridConfig& HybridConfig();
  /// Whether the pacing rules allow an interstitial now.
  static bool ShowFullAdsCondition();
};

/// A record of the run.
struct IData : GameAccess {};

}  // namespace Vorn
