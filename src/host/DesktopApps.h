#pragma once
#include "platform/Support.h"

namespace Vorn {

/// The desktop's own browser and mail composer. A failure is logged.
class DesktopApps : public OtherApps {
 public:
  /// Web addresses only.
  void OpenUrl(const std::string& url) override;
  void ComposeMail(const Mail& mail) override;
};

}  // namespace Vorn
