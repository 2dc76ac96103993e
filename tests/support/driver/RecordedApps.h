#pragma once
#include "host/sandbox/Journal.h"
#include "platform/Support.h"

namespace Vorn {

/// Opens no browser and no composer: the calls go into the journal "apps".
class RecordedApps : public OtherApps {
 public:
  explicit RecordedApps(const std::filesystem::path& data) : m_Journal(data / "sandbox/apps.jsonl") {}

  void OpenUrl(const std::string& url) override { m_Journal.Write("openUrl", {{"url", url}}); }
  void ComposeMail(const Mail& mail) override {
    m_Journal.Write("composeMail", {{"recipient", mail.recipient},
                                    {"subject", mail.subject},
                                    {"body", mail.body},
                                    {"attachment", mail.attachment.string()}});
  }

 private:
  Journal m_Journal;
};

}  // namespace Vorn
