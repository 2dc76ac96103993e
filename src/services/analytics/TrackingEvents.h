/*
 * Describes analytics events as small objects that the hub reads once. PushEvent asks an event for
 * Name(), GetValue() and GetParams() and passes the results on, so the object need only live for
 * that call. The types derive from one another to share parameters: an event that overrides Name()
 * alone reports the same parameters as its base under a new name. Events with constructor
 * arguments keep them as members until GetParams() is asked.
 */
#pragma once
#include "core/base/GameAccess.h"
#include "services/analytics/AnalyticEvent.h"

/// Every event that the game tracks: `Services().PushEvent(TrackingEvent::ClickBtnNext());`
namespace Vorn::TrackingEvent {

/// An event that reads the run's shared objects.
struct Game : AnalyticEvent {
  // A fallback: a derived event that leaves out its own Name() goes out under this one, or under
  // that of a nearer base.
  std::string Name() const override { return "GAME"; }

 protected:
  static Vorn::Game& DataGame() { return GameAccess::Game(); }
  static PlayerSecret& DataPlayer() { return GameAccess::PlayerData(); }
  static GamePlayGroup& DataGamePlay() { return GameAccess::GamePlay(); }
  static GameConfig& DataConfig() { return GameAccess::Config(); }
  // A pointer can be null, where the references above can't, so test it before use.
  static InGamePlayGroup* InGame() { return GameAccess::InGame(); }
};

/// An event that carries the level being played.
struct Level : Game {
  std::string Name() const override { return "LEVEL"; }
  AnalyticParams GetParams() const override;
};

// Levels.

struct PlayLevel : Level {
  // The name is also the key of the event's running count and of its custom parameters in
  // PushEvent, so changing the string starts a new count and detaches those parameters.
  std::string Name() const override { return "play_level"; }
};

struct PlayLevelFirstTime : Level {
  std::string Name() const override { return "play_level_first_time"; }
};

struct ResultLevel : Level {
  std::string Name() const override { return "RESULT_LEVEL"; }
  AnalyticParams GetParams() const override;
};

// Overrides GetParams() as well, so a change to ResultLevel's parameters reaches this event only
// if its own version calls the base.
struct GameOver : ResultLevel {
  std::string Name() const override { return "game_over"; }
  AnalyticParams GetParams() const override;
};

/// How a level ended: "win", "time" or "bomb". It takes its figures when it is made.
class LevelDetail : public Level {
 public:
  explicit LevelDetail(std::string result);
  std::string Name() const override { return "play_level_detail"; }
  AnalyticParams GetParams() const override;

 private:
  std::string m_Result, m_CurrentSegment;
  // m_Time has no default, unlike the two figures that follow, so the constructor must set it.
  float m_Time, m_TimeInGame = 0;
  int m_MoveCount = 0;
};

// Buttons.

struct ClickBtnReplay : Level {
  std::string Name() const override { return "click_btn_replay"; }
};

struct ClickBtnRetry : Level {
  std::string Name() const override { return "click_btn_retry"; }
};

struct ClickBtnNext : Level {
  std::string Name() const override { return "click_btn_next"; }
};

class ClickButton : public Level {
 public:
  explicit ClickButton(std::string buttonName) : m_ButtonName(std::move(buttonName)) {}
  std::string Name() const override { return "gcs_click_btn"; }
  AnalyticParams GetParams() const override;

 private:
  std::string m_ButtonName;
};

// Derives from AnalyticEvent and not from Level, so it doesn't inherit the level's parameters.
struct OpenCheat : AnalyticEvent {
  std::string Name() const override { return "open_cheat"; }
};

struct UnlockCheat : AnalyticEvent {
  std::string Name() const override { return "unlock_cheat"; }
};

// The wallet.

class UseItem : public Level {
 public:
  UseItem(std::string type, int amount) : m_Type(std::move(type)), m_Amount(amount) {}
  std::string Name() const override { return "use_item"; }
  AnalyticParams GetParams() const override;

 private:
  std::string m_Type;
  int m_Amount;
};

class AddItem : public Level {
 public:
  // Type and source are both strings, so swapped arguments still compile; the type comes first.
  AddItem(std::string type, std::string source, int amount)
      : m_Type(std::move(type)), m_Source(std::move(source)), m_Amount(amount) {}
  std::string Name() const override { return "add_item"; }
  AnalyticParams GetParams() const override;

 private:
  std::string m_Type, m_Source;
  int m_Amount;
};

// Base of the gold events. They inherit its constructor and GetParams(), so only the event name
// tells gold gained from gold spent; the amount is stored with the sign it was given.
class GoldInOrigin : public Level {
 public:
  GoldInOrigin(int amount, std::string action) : m_Amount(amount), m_Action(std::move(action)) {}
  std::string Name() const override { return "gold_in_original"; }
  AnalyticParams GetParams() const override;

 private:
  int m_Amount;
  std::string m_Action;
};

struct GoldInRSA : GoldInOrigin {
  using GoldInOrigin::GoldInOrigin;
  // Reports are filed under this string, whose spelling differs from the type's name; searching
  // for one won't find the other.
  std::string Name() const override { return "gold_in_sra"; }
};

struct GoldInIAP : GoldInOrigin {
  using GoldInOrigin::GoldInOrigin;
  std::string Name() const override { return "gold_in_iap"; }
};

struct GoldOut : GoldInOrigin {
  using GoldInOrigin::GoldInOrigin;
  std::string Name() const override { return "gold_out"; }
};

// Ads and purchases.

/// An interstitial was shown.
class Sfa : public Level {
 public:
  // PushEvent sends an AnalyticEvent with an empty position argument, so the position can reach
  // the report only through GetParams().
  explicit Sfa(std::string position) : m_Position(std::move(position)) {}
  std::string Name() const override { return "sfa"; }
  AnalyticParams GetParams() const override;

 private:
  std::string m_Position;
};

/// A rewarded ad was shown.
struct Ra : Sfa {
  using Sfa::Sfa;
  std::string Name() const override { return "sra"; }
};

class BuyIAP : public Level {
 public:
  // A restore and a new purchase share one event name, so the flag is what keeps them apart.
  BuyIAP(std::string packId, bool isRestore) : m_PackId(std::move(packId)), m_IsRestore(isRestore) {}
  std::string Name() const override { return "buy_success"; }
  AnalyticParams GetParams() const override;

 private:
  std::string m_PackId;
  bool m_IsRestore;
};

/// It takes its figures when it is made.
class OfferInteraction : public Level {
 public:
  OfferInteraction(std::string id, std::string source, std::string interaction);
  std::string Name() const override { return "offer_interaction"; }
  AnalyticParams GetParams() const override;

 private:
  // Holds parameters prepared by the constructor, so the id, source and interaction need no
  // members of their own.
  AnalyticParams m_Offer;
};

// LevelDetail's figures are private, so this event can report them only by way of
// LevelDetail::GetParams().
class PiggyBankOpen : public LevelDetail {
 public:
  explicit PiggyBankOpen(std::string result) : LevelDetail(std::move(result)) {}
  std::string Name() const override { return "piggy_bank_open"; }
  AnalyticParams GetParams() const override;
};

class PiggyBankPurchase : public LevelDetail {
 public:
  // The base is built first, so the level's figures are taken at construction. Gold and times are
  // both ints and easy to swap in a call.
  PiggyBankPurchase(std::string result, bool isSuccess, int gold, int times)
      : LevelDetail(std::move(result)), m_IsSuccess(isSuccess), m_Gold(gold), m_Times(times) {}
  std::string Name() const override { return "piggy_bank_purchase"; }
  AnalyticParams GetParams() const override;

 private:
  bool m_IsSuccess;
  int m_Gold, m_Times;
};

}  // namespace Vorn::TrackingEvent
