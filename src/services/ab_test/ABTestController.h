#pragma once
#include "core/events/Controller.h"
#include "services/ab_test/ABTestConfig.h"

namespace Vorn {

struct Game;

/// Chooses the test that the device plays under, and turns its variant into the switches of the Game record.
class ABTestController : public Controller<ABTestController> {
 public:
  /// A test's update routine, given the player's variant; a result routine is given 0.
  using AbRoutine = void (*)(Vorn::Game&, int variant);
  using AbRoutines = std::map<std::string, AbRoutine>;

  /// The tests of this platform that have no fault, in their configured order.
  static std::vector<const ABTestConfig*> UsableTests();
  /// Null when there was none to apply.
  const ABTestConfig* AppliedTest() const { return m_Applied; }

  /// Starts from a fresh Game record, and ends with APPLY_AB_TEST.
  void ApplyAbTest(const ABTestConfig* abConfig);
  // For the console. Both last across runs.
  void ForceTest(const std::string& keyName);
  void ForceVariant(int index);

  void BehaviourStart() override;

  /// The tests whose result replaces the variants of older ones, for players who are still in those.
  static OverrideDates GetDictOverrideResult();
  /// Each test that has a routine of its name for the prefix, with that routine.
  static std::map<const ABTestConfig*, AbRoutine> GetDictAction(std::string_view prefix, const AbRoutines& routines,
                                                                const std::vector<const ABTestConfig*>& tests);
  /// Null when there is none of that name.
  static AbRoutine GetMethodInfo(const AbRoutines& routines, const std::string& name);
  /// What every application starts from.
  static void PresetAllAbTest();
  /// What every application would end with; no test has such a result.
  static void ResultAllAbTest() {}

 private:
  static const AbRoutines& Routines();
  void AddCheatCodeConfigAB(const ABTestConfig* chosen);
  void AddCheatCodeVersionAB(const ABTestConfig& test, int variant);
  static int VariantOf(const ABTestConfig& test);
  static void CheckSemiOverride(const ABTestDate& cur, const ABTestDate& active, const ABTestConfig& activeAb,
                                const OverrideDates& overrideDates);

  const ABTestConfig* m_Applied = nullptr;
};

}  // namespace Vorn
