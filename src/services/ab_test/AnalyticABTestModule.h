#pragma once
#include "core/storage/IDataService.h"
#include "services/ab_test/ABTestConfig.h"

namespace Vorn {

/// Which variant of each test this device has.
class IAnalyticABTestService {
 public:
  using ActionLog = std::function<void(const std::string& variantName)>;
  virtual ~IAnalyticABTestService() = default;
  /// Draws a variant the first time that the device meets an active test. A faulty test is refused, in the log.
  virtual void SetUpTest(const ABTestConfig& config, bool isNewInstall, const ActionLog& actionLog) = 0;
  virtual bool IsActive(const std::string& keyNameAB) const = 0;
  virtual bool HasValue(const std::string& keyNameAB) const = 0;
  /// `defaultValue` serves for a key that is no test's.
  virtual int GetValue(const std::string& keyNameAB, int defaultValue) const = 0;
  virtual void SetValue(const std::string& keyNameAB, int value) = 0;
  /// Null when there is none.
  virtual const ABTestConfig* GetConfig(const std::string& keyNameAB) const = 0;
};

class AnalyticABTestModule : public IAnalyticABTestService {
 public:
  AnalyticABTestModule(IDataService& data, const std::vector<ABTestConfig>& configs)
      : m_Data(data), m_Configs(configs) {}

  void SetUpTest(const ABTestConfig& config, bool isNewInstall, const ActionLog& actionLog) override;
  bool IsActive(const std::string& keyNameAB) const override;
  bool HasValue(const std::string& keyNameAB) const override { return m_Data.HasKey(keyNameAB); }
  int GetValue(const std::string& keyNameAB, int defaultValue) const override;
  void SetValue(const std::string& keyNameAB, int value) override { m_Data.SetInt(keyNameAB, value); }
  const ABTestConfig* GetConfig(const std::string& keyNameAB) const override;

 private:
  IDataService& m_Data;
  const std::vector<ABTestConfig>& m_Configs;
};

}  // namespace Vorn
