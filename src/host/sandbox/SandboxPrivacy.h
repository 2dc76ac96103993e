#pragma once
#include "host/sandbox/StandIn.h"
#include "platform/Privacy.h"

namespace Vorn {

/// Consent is required only of a device in the EEA, and once given it is remembered.
class SandboxConsentForm : public ConsentForm, public StandIn {
 public:
  enum class Step { None, Update, Load, Show };

  explicit SandboxConsentForm(const std::filesystem::path& folder) : m_AnswerFile(folder / "consent.txt") {}

  bool isInEea = false;
  Step failingStep = Step::None;

  void Update(const Request& request, Done onDone) override;
  Status GetStatus() const override { return m_Status; }
  bool IsAvailable() const override { return m_Status != Status::Unknown; }
  void Load(Done onDone) override;
  void Show(Done onDismissed) override;

 private:
  /// Answers with an error if that step is the failing one.
  bool Fails(Step step, const Done& onDone) const;

  std::filesystem::path m_AnswerFile;
  Status m_Status = Status::Unknown;
};

class SandboxAdvertisingId : public AdvertisingIdClient, public StandIn {
 public:
  explicit SandboxAdvertisingId(const std::filesystem::path& folder) : m_File(folder / "advertising.id") {}
  std::string GetId() override { return LastingId(m_File); }

 private:
  std::filesystem::path m_File;
};

}  // namespace Vorn
