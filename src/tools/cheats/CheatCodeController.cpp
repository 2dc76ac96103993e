/*
 * Fills the cheat console with rows that change the player's data or raise game events, and offers
 * some of the same actions as keyboard shortcuts. BehaviourStart adds the lasting rows and
 * connects to the console's signals, while the Game rows wait until the console opens. Saved
 * values are mostly changed inside SaveAfter, and events that depend on them are raised
 * afterwards. Buttons and keys both change the level through StartLevel.
 */
#include "tools/cheats/CheatCodeController.h"

#include "board/GamePlayGroup.h"
#include "core/events/EventController.h"
#include "core/events/ModuleController.h"
#include "core/player/DataController.h"
#include "core/player/Game.h"
#include "core/player/PlayerSecret.h"
#include "engine/input/Input.h"
#include "liveops/leaderboard/FakeLeaderboardController.h"
#include "liveops/piggy_bank/PiggyBankController.h"
#include "liveops/season_pass/MasterPassController.h"
#include "services/analytics/TrackingEvents.h"
#include "services/hub/ServiceData.h"
#include "services/hub/ServicesController.h"
#include "tools/console/CheatCode.h"
#include "tools/console/FpsOverlay.h"
#include "tools/console/Reporter.h"

namespace Vorn {
namespace {
using namespace EventList::GamePlay;

void AddGameRecordRows(CheatCode& console) {
  // The rows get the addresses of the shared Game's own fields, so an edit reaches that object and
  // not a copy. APPLY_AB_TEST is there to tell the rest of the game.
  const auto game = Pool::Share<Game>();
  console.AddCheatCodeFromObject("Game", game,
                                 {{"isDebugReset", &game->isDebugReset},
                                  {"emptyData", &game->emptyData},
                                  {"abVersion", &game->abVersion},
                                  {"timeDelayFullAds", &game->timeDelayFullAds},
                                  {"isVisualV2", &game->isVisualV2},
                                  {"isUserSegment", &game->isUserSegment},
                                  {"isHelperPurchase", &game->isHelperPurchase}},
                                 [] { EventController::RaiseEvent(APPLY_AB_TEST); });
}

void StartLevel(int level) {
  // Levels start at 1, so zero or a negative number becomes 1. The level is set before NEW_GAME
  // goes out, so that listeners start with the new one.
  GameAccess::Data().SaveAfter([level] { GameAccess::PlayerData().level = std::max(level, 1); });
  EventController::RaiseEvent(NEW_GAME);
}

void PretendPause(bool isPaused) {
  // Calls the pause handler directly, so the game reacts as if the application had been paused
  // while it keeps running. Resuming sets the time scale to 1, whatever it was before.
  Controllers::Require<EventController>().OnApplicationPause(isPaused);
  Time::SetScale(isPaused ? 0 : 1);
}
}  // namespace

void CheatCodeController::BehaviourStart() {
  CheatCode& console = ModuleController::cheatCode();
  console.positionActivate = TopRight | BotLeft;
  console.topOffset = console.fpsOverlay->topOffset = 0;
  console.reporter->topOffset = 0.1f;
  AddPlayerRows(console);
  AddLiveEventRows(console);

  // Done on opening and not at start, so the rows are built from the Game that is shared at that
  // moment. The captured reference is to the module's console, which outlives this method.
  console.onCheatCodeOpen.Connect(*this, [&console] { AddGameRecordRows(console); });
  console.onCheatCodeStateChange.Connect(*this, [&console] {
    // Of the console's states only two are tracked: this one for a console that shows its cheats,
    // and the next for one that asks for the password.
    if (console.showCheatCodeState() == ShowCheatCodeState::ShowCheatCode)
      Services().PushEvent(TrackingEvent::UnlockCheat());
    if (console.showCheatCodeState() == ShowCheatCodeState::ShowPasswordInput)
      Services().PushEvent(TrackingEvent::OpenCheat());
  });
}

void CheatCodeController::AddPlayerRows(CheatCode& console) {
  console.AddResetRow(false);
  console.AddResetRow(true);
  // The text in the input is the level at the time the row is built; it does not follow later
  // changes.
  console.AddCheatCodeButtonWithInput("Set Level", [](CheatCodeParam& row) { StartLevel(row.Number(1)); },
                                      {{std::to_string(PlayerData().level)}});
  console.AddCheatCodeButton("Set LEVEL_WIN", [](CheatCodeParam&) { EventController::RaiseEvent(LEVEL_WIN); });
  console.AddCheatCodeButton("Set LEVEL_LOSE", [](CheatCodeParam&) { EventController::RaiseEvent(LEVEL_LOSE); });
  console.AddCheatCodeButton("Toggle NoAds", [](CheatCodeParam& row) {
    ServiceData& record = Services().Record();
    // Both before the save, so that the record is never kept with one of them changed.
    record.isNoAdsReward = !record.isNoAds;
    Services().ActiveNoAds(record.isNoAdsReward);
    // Read back from the record after the call, so the caption shows the state that resulted and
    // not the one asked for.
    row.buttonText = std::string("NoAds: ") + TrueOrFalse(record.isNoAds);
  });
  for (const auto type : {ResourceType::Gold, ResourceType::Freeze, ResourceType::Hammer}) {
    // Guarded because the handler uses this controller as the sender of its event. The type is
    // captured by value, since the loop variable is gone by the time the button is pressed.
    console.AddCheatCodeButtonWithInput("Set " + EnumName(type), Guard([this, type](CheatCodeParam& row) {
                                          const int count = row.Number(0);
                                          // Sets the count and does not add to it. Capturing by
                                          // reference needs SaveAfter to run the change before it
                                          // returns. The event follows, so that the display reads
                                          // the new count.
                                          Data().SaveAfter([&] { Wallet().SetResource(type, count); });
                                          EventController::RaiseEvent(UPDATE_RESOURCE_UI, {Ref(this), type});
                                        }),
                                        {{std::to_string(Wallet().GetResourceCount(type))}});
  }
}

void CheatCodeController::AddLiveEventRows(CheatCode& console) {
  using FakeLeaderboard::FakeLeaderboardController;
  // Both rows share one handler, and the pointer to member decides which of the two trophy counts
  // it writes.
  for (const auto& [caption, field] :
       {std::pair("Set LB Trophy", &FakeLeaderboard::FakeLeaderboardUserData::trophy),
        {"Set LB Trophy Week", &FakeLeaderboard::FakeLeaderboardUserData::trophyWeekly}}) {
    console.AddCheatCodeButtonWithInput(
        caption,
        [field](CheatCodeParam& row) {
          const int trophies = row.Number(0);
          auto* board = Controllers::Get<FakeLeaderboardController>();
          // Each pointer is tested before the next one is followed. If one is missing, the press
          // is logged and nothing is saved.
          if (!board || !board->leaderDataSave || !board->leaderDataSave->userDataLeaderboard)
            return Log::Error("The leaderboard is not loaded yet");
          Data().SaveAfter([&] { (*board->leaderDataSave->userDataLeaderboard).*field = trophies; });
        },
        {{""}});
  }
  console.AddCheatCodeButtonWithInput("Add Piggy Bank",
                                      [](CheatCodeParam& row) {
                                        // Looked up when the button is pressed, not when the row
                                        // is added, so the controller need not exist until then.
                                        PiggyBankController& bank = *PiggyBankController::Instance();
                                        const int gold = row.Number(0);
                                        // Adds to what is there: 120 in the bank and 30 in the
                                        // input make 150.
                                        Data().SaveAfter([&] { bank.SetGoldAccumulate(bank.GoldAccumulate() + gold); });
                                      },
                                      {{""}});
  console.AddCheatCodeButtonWithInput(
      "Add Master Pass",
      [](CheatCodeParam& row) {
        MasterPassDataController& pass = MasterPassController::Instance()->DataController();
        // No more than the record's counts can hold.
        const int keys = row.Number(0, std::numeric_limits<int>::max() - pass.Data().totalKey);
        Data().SaveAfter([&] { pass.AddKey(keys); });
      },
      {{""}});
}

void CheatCodeController::BehaviourUpdate(float) {
  // Skipped while something else takes the keyboard, so that typing an "r" into an input does not
  // start a new game.
  if (ThisDevice().platform != RuntimePlatform::Desktop || Input::IsKeyboardTaken()) return;
  if (Input::WasKeyPressed("R")) EventController::RaiseEvent(NEW_GAME);
  if (Input::WasKeyPressed("W")) EventController::RaiseEvent(LEVEL_WIN);
  if (Input::WasKeyPressed("L")) EventController::RaiseEvent(LEVEL_LOSE);
  if (Input::WasKeyPressed("P")) PretendPause(true);
  if (Input::WasKeyPressed("O")) PretendPause(false);
  // At level 7, Right starts level 8 during play, but level 7 again once the game is won. Left at
  // level 1 asks for 0, which StartLevel turns back into 1. If both are pressed in one frame,
  // Right wins.
  if (Input::WasKeyPressed("Right"))
    StartLevel(PlayerData().level + (GamePlay().IsWin() ? 0 : 1));
  else if (Input::WasKeyPressed("Left"))
    StartLevel(PlayerData().level - 1);
}

void CheatCodeController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
  // Other events pass without effect.
  if (gameEvent == EventList::NONE) Log::Info("event none");
}

}  // namespace Vorn
