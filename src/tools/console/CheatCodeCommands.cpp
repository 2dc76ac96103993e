// The rows that the console registers by itself.
#include "core/events/EventController.h"
#include "core/events/ModuleController.h"
#include "core/player/DataController.h"
#include "core/player/Game.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "platform/Ads.h"
#include "services/hub/ServicesController.h"
#include "tools/console/CheatCode.h"
#include "tools/console/FpsOverlay.h"
#include "tools/console/Reporter.h"

namespace Vorn {
namespace {
enum class CheatCodeExceptionType { Exception, OutOfRange, Null };

/// What is left of the store after a full reset: it holds nothing, and takes nothing.
struct ErasedPreferences : Preferences {
  std::optional<Value> Find(const std::string&) const override { return std::nullopt; }
  void Set(const std::string&, Value) override {}
  void DeleteKey(const std::string&) override {}
  void DeleteAll() override {}
  bool Save() override { return false; }
};

void ToggleDebugLog(CheatCodeParam& row) {
  const bool showsAll = Log::GetFilter() == Log::Filter::WarningsAndErrors;
  Log::SetFilter(showsAll ? Log::Filter::Everything : Log::Filter::WarningsAndErrors);
  Host().preferences->Set(ModuleController::LOG_ENABLED_KEY, static_cast<int>(showsAll));
  row.buttonText = showsAll ? "Debug Log: enabled" : "Debug Log: disabled";
}

void CreateException(CheatCodeParam& row) {
  switch (static_cast<CheatCodeExceptionType>(row.dropdownParam.value)) {
    case CheatCodeExceptionType::Exception:
      throw std::runtime_error("Cheat Code Exception");
    case CheatCodeExceptionType::OutOfRange:
      std::vector<int>(3).at(3) = 0;
      break;
    case CheatCodeExceptionType::Null:
      Ref<Node>()->SetActive(true);
      break;
  }
}

void AddStoredSwitch(CheatCodeRows& rows, const std::string& title, const std::string& key) {
  const auto caption = [=] { return fmt::format("{}: {}", title, Host().preferences->GetInt(key)); };
  rows.AddCheatCodeButton(caption(), [=](CheatCodeParam& row) {
    Host().preferences->Set(key, Host().preferences->GetInt(key) == 0 ? 1 : 0);
    row.buttonText = caption();
  });
}

void AddCounter(CheatCodeRows& rows, const std::string& title, const std::string& counter) {
  const std::string key = EventCountModule::GetSaveKey(counter);
  rows.AddCheatCodeButtonWithInput(title,
                                   [key](CheatCodeParam& row) { Host().preferences->Set(key, row.Number<int>()); },
                                   {{std::to_string(Host().preferences->GetInt(key))}});
}
}  // namespace

void CheatCode::Awake() {
  AddCheatCodeButton("Show Reporter", [this](CheatCodeParam&) {
    reporter->Show();
    SetCheatCodeState(ShowCheatCodeState::Hide);
  });
  AddCheatCodeButton("Show FPS",
                     [this](CheatCodeParam& row) { row.buttonText = fpsOverlay->Toggle() ? "Hide FPS" : "Show FPS"; });
  AddCheatCodeButton("Toggle Debug Log", ToggleDebugLog);
  AddCheatCodeButtonWithInput(
      "Time Scale", [](CheatCodeParam& row) { Time::SetScale(std::min(row.Number(0.f), Time::LargestScale)); },
      {{"2"}});
  AddResetRow(false);
  AddCheatCodeButtonWithDropdown("Create Exception!!!!!", CreateException, {"Exception", "OutOfRange", "Null"});
  AddResetRow(true);
  AddStoredSwitch(*this, "Applovin Verbose Log", APPLOVIN_VERBOSE_LOGGING);
  AddCounter(*this, "Set count inter ad", "show_full_ad");
  AddCounter(*this, "Set count reward ad", "show_reward_ad");
  AddCheatCodeButtonWithInput(
      "Set CMP Hashed Id",
      [](CheatCodeParam& row) { Host().preferences->Set(CMP_DEVICE_HASHED_ID, row.inputParams[0].value); },
      {{"test_id"}});
  EventController::AddObserver(EventList::Service::INIT_AD_DONE, *this, [this] { m_AreAdsReady = true; });
  AddCheatCodeButton("Applovin MAX Mediation Debugger", [this](CheatCodeParam&) {
    if (!m_AreAdsReady) return;
    SetCheatCodeState(ShowCheatCodeState::Hide);  // it would cover the debugger
    Host().ads->ShowDebugger();
  });
  AddStoredSwitch(*this, "Adjust Sandbox", "ADJUST_SAND_BOX");
}

void CheatCode::Start() {
  AddCheatCodeButtonWithInput("Set Rev all ad",
                              [](CheatCodeParam& row) { GameAccess::Services().SetRevAllAd(row.Number<float>()); },
                              {{fmt::to_string(GameAccess::Services().GetRevAllAd())}});
}

void CheatCode::AddResetRow(bool keepsAbTest) {
  if (keepsAbTest)
    AddCheatCodeButton("RESET Player Data but same AB test", [](CheatCodeParam&) { ResetPlayerDataWithoutChangeAb(); });
  else
    AddCheatCodeButton("RESET Player Data!!!!!", [](CheatCodeParam&) { ResetPlayerData(); });
}

void CheatCode::ResetPlayerData() {
  GameAccess::Game().isDebugReset = true;
  const auto store = std::exchange(Host().preferences, std::make_shared<ErasedPreferences>());
  store->DeleteAll();
  store->Save();
  Engine::Current().RequestQuit();
}

void CheatCode::ResetPlayerDataWithoutChangeAb() {
  GameAccess::Game().isDebugReset = true;
  IDataService& store = GameAccess::Services().DataSecure();
  store.SetString(DataController::PLAYER_DATA_KEY, "");
  store.Save();
  Engine::Current().RequestQuit();
}

void CheatCode::AddTestButton() {
  AddCheatCodeButtonWithInput("Test Button + Input",
                              [](CheatCodeParam& row) {
                                for (const InputParam& input : row.inputParams) Log::Info("{}", input.value);
                              },
                              {{}, {"5", "y"}});
  std::vector<std::string> options;
  for (int i = 1; i <= 11; ++i) options.push_back(fmt::format("Options {}", i));
  options.insert(options.end() - 1, "Options Long Long Long");
  AddCheatCodeButtonWithDropdown(
      "Test Dropdown", [](CheatCodeParam& row) { Log::Info("{}", row.dropdownParam.value); }, options);
  AddCheatCodeButton("Test Add Button",
                     [this](CheatCodeParam&) { AddCheatCodeButton(fmt::format("Add Time: {}", Time::Real()), {}); });
}

}  // namespace Vorn
