/*
 * Picks one A/B test for the device and rebuilds the Game record from it. At start a forced test
 * wins, then the last test with a stored value, then the last active one. Choices made at start
 * and in the console both go through ApplyAbTest, which settles the override draw, runs the result
 * routines of finished tests, and then the update routine of the player's own variant if no newer
 * override has replaced it.
 */
#include "services/ab_test/ABTestController.h"

#include "core/base/Pool.h"
#include "core/events/EventController.h"
#include "core/events/ModuleController.h"
#include "core/player/Game.h"
#include "core/player/PlayerSecret.h"
#include "services/ab_test/AnalyticABTestModule.h"
#include "services/hub/ServiceData.h"
#include "services/hub/ServicesConfig.h"
#include "services/hub/ServicesController.h"
#include "tools/console/CheatCode.h"

namespace Vorn {
namespace {
constexpr const char* FORCE_SET_KEY = "ForceSetAB";
constexpr const char* SEMI_OVERRIDE_KEY = "Override.";
constexpr float TimeDelayFullAds = 30;

/// Null when none passes.
const ABTestConfig* LastTestWhere(auto passes) {
  // std::invoke accepts a lambda as well as a pointer to a bool member such as
  // &ABTestConfig::IsActive. Later tests in the configured order win.
  const ABTestConfig* last = nullptr;
  for (const ABTestConfig* test : ABTestController::UsableTests())
    if (std::invoke(passes, *test)) last = test;
  return last;
}

const ABTestConfig* TestNamed(const std::string& keyName) {
  return LastTestWhere([&](const ABTestConfig& test) { return test.KeyName == keyName; });
}

std::string OverrideKey(int date) { return SEMI_OVERRIDE_KEY + std::to_string(date); }
}  // namespace

// The keys must equal what GetAbTestAction returns; a test without a matching key is passed over
// silently.
const ABTestController::AbRoutines& ABTestController::Routines() {
  // An update routine gives the player's variant its setting; a result routine makes a test's outcome final.
  static const AbRoutines routines{
      {"UpdateAb20250224", [](Vorn::Game& game, int value) { game.isVisualV2 = value == 1; }},
      {"UpdateAb20250310", [](Vorn::Game& game, int value) { game.isVisualV2 = value == 1; }},
      {"ResultAb20250314", [](Vorn::Game& game, int) { game.isVisualV2 = true; }},
      {"ResultAb20250325", [](Vorn::Game& game, int) { game.isVisualV2 = true; }},
      {"UpdateAb20250415", [](Vorn::Game& game, int value) {
         // Variant 0 leaves both switches off.
         game.isUserSegment = value == 1;
         game.isHelperPurchase = value == 2;
       }}};
  return routines;
}

OverrideDates ABTestController::GetDictOverrideResult() { return {{20250314, {}}, {20250224, {}}, {20250325, {}}}; }

std::map<const ABTestConfig*, ABTestController::AbRoutine> ABTestController::GetDictAction(
    std::string_view prefix, const AbRoutines& routines, const std::vector<const ABTestConfig*>& tests) {
  std::map<const ABTestConfig*, AbRoutine> actions;
  for (const ABTestConfig* test : tests)
    if (const AbRoutine routine = GetMethodInfo(routines, test->GetAbTestAction(prefix))) actions[test] = routine;
  return actions;
}

ABTestController::AbRoutine ABTestController::GetMethodInfo(const AbRoutines& routines, const std::string& name) {
  const auto routine = routines.find(name);
  return routine == routines.end() ? nullptr : routine->second;
}

void ABTestController::PresetAllAbTest() { GameAccess::Game().timeDelayFullAds = TimeDelayFullAds; }

std::vector<const ABTestConfig*> ABTestController::UsableTests() {
  auto tests = Services().config->GetListAbTestConfig();
  std::erase_if(tests, [](const ABTestConfig* test) { return !test->Problems().empty(); });
  return tests;
}

void ABTestController::BehaviourStart() {
  const ABTestConfig* chosen = TestNamed(Services().DataSecure().GetString(FORCE_SET_KEY, "No Force Set"));
  if (!chosen)
    chosen = LastTestWhere([](const ABTestConfig& test) { return Services().ABTest().HasValue(test.KeyName); });
  if (!chosen) {
    Log::Error("No AB Test, Use Latest AB Test");
    chosen = LastTestWhere(&ABTestConfig::IsActive);
    if (chosen) Services().SetUpAbTest(*chosen, true);
  }
  AddCheatCodeConfigAB(chosen);
  ApplyAbTest(chosen);
}

void ABTestController::AddCheatCodeConfigAB(const ABTestConfig* chosen) {
  const auto tests = UsableTests();
  std::vector<std::string> names;
  std::ranges::transform(tests, std::back_inserter(names), &ABTestConfig::KeyName);
  ModuleController::cheatCode().AddCheatCodeButtonWithDropdown(
      "AB Test Config", Guard([this](CheatCodeParam& row) { ForceTest(row.dropdownParam.selected()); }), names,
      static_cast<int>(std::ranges::find(tests, chosen) - tests.begin()));
}

void ABTestController::AddCheatCodeVersionAB(const ABTestConfig& test, int variant) {
  constexpr const char* Text = "AB Test Version";
  CheatCodeParam* row = ModuleController::cheatCode().GetCheatCodeParam(Text);
  // The row is made once and refilled at each application. Its callback goes through m_Applied, so
  // it acts on whichever test was applied last.
  if (!row)
    row = &ModuleController::cheatCode().AddCheatCodeButtonWithDropdown(
        Text, Guard([this](CheatCodeParam& picked) { ForceVariant(picked.dropdownParam.value); }));
  row->dropdownParam = {variant, test.ListEventsAB};
}

void ABTestController::ForceTest(const std::string& keyName) {
  Services().DataSecure().SetString(FORCE_SET_KEY, keyName);
  ApplyAbTest(TestNamed(keyName));
}

void ABTestController::ForceVariant(int index) {
  if (m_Applied) Services().ABTest().SetValue(m_Applied->KeyName, index);
  ApplyAbTest(m_Applied);
}

void ABTestController::ApplyAbTest(const ABTestConfig* abConfig) {
  // A new record drops the switches that an earlier test set. With a null test, the method stops
  // after the preset and raises no event.
  Pool::Set(std::make_shared<Vorn::Game>());
  PresetAllAbTest();
  m_Applied = abConfig;
  if (!abConfig) return Log::Error("ApplyAbTest found no AB test");
  const auto tests = UsableTests();
  std::map<int, const ABTestConfig*> testsByDate;
  for (const ABTestConfig* test : tests) testsByDate[test->Date()] = test;

  const ABTestConfig* activeAb = LastTestWhere(&ABTestConfig::IsActive);
  if (!activeAb) {
    Log::Error("No AB test is active; {} stands in", abConfig->KeyName);
    activeAb = abConfig;
  }
  const int abValue = VariantOf(*abConfig);
  const ABTestDate cur = abConfig->GetAbTestDate(abValue), active = activeAb->GetAbTestDate(0);
  PlayerData().AddUserVersion(ThisDevice().appVersion, (abConfig == activeAb ? cur : active).FullVersion(), false);
  OverrideDates overrideDates = GetDictOverrideResult();
  // Needed before the loop below, where testsByDate[date] would insert a null pointer for an
  // absent date and then dereference it.
  std::erase_if(overrideDates, [&](const auto& entry) { return !testsByDate.contains(entry.first); });
  // Must run before the flags are read, since it may store the draw that they depend on.
  CheckSemiOverride(cur, active, *activeAb, overrideDates);

  std::map<int, bool> applies;
  // A test without isSemiOverride always applies. For one with it the stored draw decides, and a
  // missing draw counts as 1.
  for (const int date : overrideDates | std::views::keys)
    applies[date] = !testsByDate[date]->isSemiOverride || Services().ABTest().GetValue(OverrideKey(date), 1) == 1;
  // For a player in test 20250224, with 20250415 active and all three override dates applying,
  // this gives 20250325: results up to that date run, and the player's own update does not. A
  // player in 20250415 gets no date. An empty optional compares below every number, so only the
  // results of older tests run, and then the update.
  const auto overrideDate = cur.IsOverrideResult(active, overrideDates, applies);
  const auto results = GetDictAction(ABTestConfig::RESULT_PREFIX, Routines(), tests);
  // Walks the list and not the map, which is ordered by pointer, so that later tests overwrite
  // earlier results.
  for (const ABTestConfig* test : tests)
    if (const auto result = results.find(test);
        result != results.end() && test->GetAbTestDate(0).IsApplyResult(cur, overrideDate))
      result->second(GameAccess::Game(), 0);
  // Runs after the results so that the player's variant has the last word. When its date equals
  // overrideDate, both its result and its update run.
  if (const AbRoutine update = GetMethodInfo(Routines(), abConfig->GetUpdateAbTestAction());
      update && cur.IsApplyUpdate(overrideDate))
    update(GameAccess::Game(), abValue);

  Services().Record().curAbTestDate = abConfig->ListEventsAB[abValue];
  AddCheatCodeVersionAB(*abConfig, abValue);
  Game().abVersion = cur.version;
  // Raised last, when the record, the variant's name and the version are all set.
  EventController::RaiseEvent(EventList::GamePlay::APPLY_AB_TEST);
}

int ABTestController::VariantOf(const ABTestConfig& test) {
  const int count = static_cast<int>(test.ListEventsAB.size()), value = Services().ABTest().GetValue(test.KeyName, 0);
  if (value >= 0 && value < count) return value;
  Log::Error("AB Stored value is out of range:{}", test.KeyName);
  // GetValue already wraps large values of a configured test, but lets negative ones through to
  // here. The default is wrapped as well: 5 with 3 variants gives 2.
  return test.DefaultValue % count;
}

void ABTestController::CheckSemiOverride(const ABTestDate& cur, const ABTestDate& active, const ABTestConfig& activeAb,
                                         const OverrideDates& overrideDates) {
  const int date = active.date;
  const auto overrideEntry = overrideDates.find(date);
  // One draw per date: a stored 0 or 1 is kept, and no second event is sent. Nothing is drawn
  // while the active test's date is outside the override list.
  if (Services().ABTest().HasValue(OverrideKey(date)) || overrideEntry == overrideDates.end() ||
      (overrideEntry->second && overrideEntry->second(cur)))
    return;
  // The bool becomes 0 or 1, which is both stored and used as the version: a 1 for 20250325 gives
  // "AB_20250325_v1".
  const int drawn = activeAb.CheckSemiOverride();
  Services().ABTest().SetValue(OverrideKey(date), drawn);
  const auto versionName = [](int date, int version) { return fmt::format("AB_{}_v{}", date, version); };
  const std::string newVersion = versionName(date, drawn);
  PlayerData().AddUserVersion(ThisDevice().appVersion, newVersion, true);
  Services().PushEvent("Override_AB_" + std::to_string(date), 0,
                       {{"new_version", newVersion},
                        {"old_version", versionName(cur.date, cur.version)},
                        {"levelUpdate", PlayerData().level}});
}

}  // namespace Vorn
