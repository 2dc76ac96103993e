#pragma once
#include "engine/json/Archive.h"

namespace Vorn {

struct ABTestConfig;
struct ABTestDate;
/// Holds when an override date does not apply to a player of that test variant.
using OverrideCondition = std::function<bool(const ABTestDate&)>;
/// The override dates, newest first; a condition may be empty.
using OverrideDates = std::map<int, OverrideCondition, std::greater<>>;

/// One variant of a test, for comparing tests by age.
struct ABTestDate {
  const ABTestConfig* config = nullptr;
  int date = 0, version = 0;

  /// The test's name and the version, "AB_20250224_v1".
  std::string FullVersion() const;
  /// The newest override date from this test's to `active`'s that applies, and whose condition does not hold.
  std::optional<int> IsOverrideResult(const ABTestDate& active, const OverrideDates& dictOverrideDate,
                                      const std::map<int, bool>& dictApplyOverride) const;
  /// Whether this test's result is final for a player of `curTest`.
  bool IsApplyResult(const ABTestDate& curTest, std::optional<int> overrideDate) const {
    return date <= overrideDate || date < curTest.date;
  }
  /// Whether the player's own variant of this test still counts.
  bool IsApplyUpdate(std::optional<int> overrideDate) const { return date >= overrideDate; }
};

struct ABTestConfig {
  static constexpr const char *RESULT_PREFIX = "ResultAb", *UPDATE_PREFIX = "UpdateAb";

  std::string KeyName;  ///< "AB_20250224"
  bool IsActive = false, IsOnlyNewInstall = false, IsOverride = false;
  std::vector<std::string> ListEventsAB;  ///< the variants: "AB_20250224_v0", ...
  std::vector<int> ListRandomRatio;
  int DefaultValue = 0;
  bool IsForceValue = false;
  int ForceValue = 0;
  std::string platform;  ///< blank for all
  std::string customResultAction, customUpdateAction;
  bool isSemiOverride = false;
  float percentOverride = 0;  ///< the share of players who are moved on to this test's result

  /// Why the test cannot be used; empty when it can. Date and the versions mean something only then.
  std::vector<std::string> Problems() const;
  int Date() const;
  int GetVersion(int abValue) const;
  ABTestDate GetAbTestDate(int abValue) const { return {this, Date(), GetVersion(abValue)}; }
  std::string GetLastAbName() const { return ListEventsAB.empty() ? "" : ListEventsAB.back(); }
  bool IsPlatform(std::string_view name) const;
  /// Draws whether this player is moved on.
  bool CheckSemiOverride() const;

  /// The name of its update or result routine.
  std::string GetAbTestAction(std::string_view prefix) const;
  std::string GetUpdateAbTestAction() const { return GetAbTestAction(UPDATE_PREFIX); }
  std::string GetResultAbTestAction() const { return GetAbTestAction(RESULT_PREFIX); }
  /// For authoring: equal weights, and the variants numbered on from the first.
  void SetDefaultRatioAndAB();

  void Fields(Archive& a);
};

}  // namespace Vorn
