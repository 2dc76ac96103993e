/*
 * Plays the consent flow of Update, Load and Show. Update works out the status from the region and
 * the stored answer, and Show asks the player and stores one. The step named by failingStep
 * answers with an error instead.
 */
#include "host/sandbox/SandboxPrivacy.h"

#include "engine/base/Files.h"
#include "host/sandbox/SandboxDialog.h"

namespace Vorn {

// True means that onDone is already due to be called, so the caller must return without answering
// again.
bool SandboxConsentForm::Fails(Step step, const Done& onDone) const {
  if (step == failingStep) AnswerLater([onDone] { onDone("The consent service cannot be reached"); });
  return step == failingStep;
}

void SandboxConsentForm::Update(const Request& request, Done onDone) {
  if (Fails(Step::Update, onDone)) return;
  AnswerLater([this, onDone, mustAsk = isInEea || request.debugsAsEea] {
    // The file's presence decides, not its content, so a player who refused is not asked again.
    if (!mustAsk)
      m_Status = Status::NotRequired;
    else
      m_Status = ReadFile(m_AnswerFile) ? Status::Obtained : Status::Required;
    onDone({});
  });
}

void SandboxConsentForm::Load(Done onDone) {
  if (!Fails(Step::Load, onDone)) AnswerLater([onDone] { onDone({}); });
}

void SandboxConsentForm::Show(Done onDismissed) {
  if (Fails(Step::Show, onDismissed)) return;
  // A refusal is an answer too.
  const auto answer = [&](const char* choice) {
    return Guard([this, onDismissed, choice] {
      // Set even if the write then fails, but the next Update goes by the file again.
      m_Status = Status::Obtained;
      onDismissed(WriteFile(m_AnswerFile, choice) ? "" : "The answer cannot be stored");
    });
  };
  SandboxDialog::Show(
      "Your privacy", "May the game and its partners use your data to show you personalised ads?",
      {{"sandboxClose", "Do not consent", answer("refused")}, {"sandboxAccept", "Consent", answer("given")}});
}

}  // namespace Vorn
