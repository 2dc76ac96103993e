/*
 * Checks the settings of an A/B test, reads its date and versions out of its names, and finds the
 * override date that ends a player's variant. Problems has to come first: the other methods turn
 * an unreadable number into 0, so dates and versions can be compared only for a test that passed
 * it.
 */
#include "services/ab_test/ABTestConfig.h"

#include <numeric>

#include "core/util/RandomPro.h"

namespace Vorn {
namespace {
// The number must be the last piece of the name: "AB_20250224" split at '_' gives 20250224, and
// "AB_20250224_v1" split at 'v' gives 1.
std::optional<int> NumberAfter(char mark, const std::string& name) {
  return ParseNumber<int>(Split(name, mark).back());
}
}  // namespace

std::vector<std::string> ABTestConfig::Problems() const {
  std::vector<std::string> problems;
  const auto check = [&](bool holds, const char* problem) {
    if (!holds) problems.push_back(problem + KeyName);
  };
  if (Trim(KeyName).empty())
    problems.emplace_back("Key name is empty");
  else
    check(NumberAfter('_', KeyName).has_value(), "Key name has no date:");

  std::set<std::string> seen;
  for (const std::string& variant : ListEventsAB) {
    const bool isBlank = Trim(variant).empty();
    check(!isBlank, "event name is empty:");
    check(isBlank || NumberAfter('v', variant), "event name has no version:");
    check(seen.insert(variant).second, "Duplicate event name:");
  }
  check(ListRandomRatio.size() == ListEventsAB.size(), "Event array and ratio array are not same size:");
  // The 64-bit start value keeps large weights from overflowing the sum. Two empty lists also fail
  // here, so a test without problems has at least one variant.
  check(std::accumulate(ListRandomRatio.begin(), ListRandomRatio.end(), std::int64_t{}) != 0, "Sum ratio = 0:");
  check(!IsForceValue || (ForceValue >= 0 && ForceValue < std::ssize(ListEventsAB)), "Force value is out of range:");
  // Only the lower bound is checked; readers wrap a larger default by the number of variants.
  check(DefaultValue >= 0, "Default value is out of range:");
  return problems;
}

int ABTestConfig::Date() const { return NumberAfter('_', KeyName).value_or(0); }
int ABTestConfig::GetVersion(int abValue) const { return NumberAfter('v', ListEventsAB.at(abValue)).value_or(0); }

bool ABTestConfig::IsPlatform(std::string_view name) const {
  return Trim(name).empty() || Trim(platform).empty() || ToLower(name) == ToLower(platform);
}

bool ABTestConfig::CheckSemiOverride() const {
  // The first condition keeps a share of 0 from passing on a draw of exactly 0.
  return percentOverride > 0 && RandomHelper::Range(0.f, 100.f) <= percentOverride;
}

std::string ABTestDate::FullVersion() const { return config->KeyName + "_v" + std::to_string(version); }

std::optional<int> ABTestDate::IsOverrideResult(const ABTestDate& active, const OverrideDates& dictOverrideDate,
                                                const std::map<int, bool>& dictApplyOverride) const {
  // The map runs from newest to oldest, so the first match is the answer. A date absent from
  // dictApplyOverride does not apply.
  for (const auto& [overrideDate, condition] : dictOverrideDate) {
    const auto applies = dictApplyOverride.find(overrideDate);
    if (date <= overrideDate && overrideDate <= active.date && applies != dictApplyOverride.end() && applies->second &&
        !(condition && condition(*this)))
      return overrideDate;
  }
  return std::nullopt;
}

std::string ABTestConfig::GetAbTestAction(std::string_view prefix) const {
  const bool isUpdate = prefix == UPDATE_PREFIX;
  const std::string& custom = isUpdate ? customUpdateAction : customResultAction;
  // A custom name is used whole, without the date.
  return Trim(custom).empty() ? (isUpdate ? UPDATE_PREFIX : RESULT_PREFIX) + std::to_string(Date()) : custom;
}

void ABTestConfig::SetDefaultRatioAndAB() {
  ListRandomRatio.assign(ListEventsAB.size(), 1);
  // Starts at 1 because the first name supplies the version: "AB_20250224_v3" is followed by _v4
  // and _v5. An empty list never reaches GetVersion, whose at() would throw.
  for (int i = 1; i < std::ssize(ListEventsAB); ++i)
    ListEventsAB[i] = KeyName + "_v" + std::to_string(GetVersion(0) + i);
}

void ABTestConfig::Fields(Archive& a) {
  a("KeyName", KeyName);
  a("IsActive", IsActive);
  a("IsOnlyNewInstall", IsOnlyNewInstall);
  a("IsOverride", IsOverride);
  a("ListEventsAB", ListEventsAB);
  a("ListRandomRatio", ListRandomRatio);
  a("DefaultValue", DefaultValue);
  a("IsForceValue", IsForceValue);
  a("ForceValue", ForceValue);
  a("platform", platform);
  a("customResultAction", customResultAction);
  a("customUpdateAction", customUpdateAction);
  a("isSemiOverride", isSemiOverride);
  a("percentOverride", percentOverride);
}

}  // namespace Vorn
