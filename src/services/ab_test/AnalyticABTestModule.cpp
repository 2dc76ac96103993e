/*
 * Draws a variant for an A/B test, stores it, and reads it back under the rules of the test's
 * configuration. SetUpTest writes only when the test has no value yet, so later calls keep the
 * player's variant.
 */
#include "services/ab_test/AnalyticABTestModule.h"

#include "core/util/MathHelper.h"
#include "engine/log/Log.h"

namespace Vorn {

void AnalyticABTestModule::SetUpTest(const ABTestConfig& config, bool isNewInstall, const ActionLog& actionLog) {
  const auto problems = config.Problems();
  for (const std::string& problem : problems) Log::Error("AB {}", problem);
  const int count = static_cast<int>(config.ListEventsAB.size());
  // Runs even when the two lists differ in size, so i can pass the end of ListEventsAB.
  for (int i = 0; i < std::ssize(config.ListRandomRatio); ++i)
    if (config.ListRandomRatio[i] == 0)
      Log::Warning("AB ratio = 0: {},{} (warning)", config.KeyName, i < count ? config.ListEventsAB[i] : "");
  if (!problems.empty() || !config.IsActive || (config.IsOnlyNewInstall && !isNewInstall) || HasValue(config.KeyName))
    return;

  const int drawn = MathHelper::GetRandomIndexByRatioList(config.ListRandomRatio, count);
  const int value = config.IsForceValue ? config.ForceValue : drawn;
  SetValue(config.KeyName, value);
  SetValue("Ver" + config.KeyName, 1);
  if (actionLog) actionLog(config.ListEventsAB[value]);
  Log::Info("AB Test: {}", config.KeyName);
  Log::Info("AB Value: {}", value);
}

bool AnalyticABTestModule::IsActive(const std::string& keyNameAB) const {
  const ABTestConfig* config = GetConfig(keyNameAB);
  return config && config->IsActive;
}

int AnalyticABTestModule::GetValue(const std::string& keyNameAB, int defaultValue) const {
  const ABTestConfig* config = GetConfig(keyNameAB);
  // A key without a configuration, such as that of an override draw, uses the caller's default; a
  // configured test uses its own DefaultValue instead.
  if (!config) return m_Data.GetInt(keyNameAB, defaultValue);
  if (config->IsForceValue) return config->ForceValue;
  const int value = m_Data.GetInt(keyNameAB, config->DefaultValue);
  // A stored 4 with 3 variants gives 1. Negative values pass through unchanged, for the caller to
  // reject.
  return value < 0 || config->ListEventsAB.empty() ? value : value % static_cast<int>(config->ListEventsAB.size());
}

const ABTestConfig* AnalyticABTestModule::GetConfig(const std::string& keyNameAB) const {
  const auto found = std::ranges::find(m_Configs, keyNameAB, &ABTestConfig::KeyName);
  return found == m_Configs.end() ? nullptr : &*found;
}

}  // namespace Vorn
