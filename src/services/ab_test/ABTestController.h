#pragma once
#include "core/events/Controller.h"
#include "services/ab_test/ABTestConfig.h"

namespace Vorn {

/// Chooses the test that the device plays under, and turns its variant into the switches of the Game record.
class ABTestController : public Controller<ABTestController> {
 public:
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

 private:
  void AddCheatCodeConfigAB(const ABTestConfig* chosen);
  void AddCheatCodeVersionAB(const ABTestConfig& test, int variant);
  static int VariantOf(const ABTestConfig& test);
  static void CheckSemiOverride(const ABTestDate& cur, const ABTestConfig& activeAb);
  static std::optional<int> FindOverrideDate(const ABTestDate& cur, const ABTestDate& active);

  const ABTestConfig* m_Applied = nullptr;
};

}  // namespace Vorn
