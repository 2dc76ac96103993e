#pragma once
#include "core/config/BaseConfig.h"
#include "platform/Http.h"

namespace Vorn::SheetRequestHelper {

/// An unsent request for a private spreadsheet. The answer is a JSON list of rows, each a list of texts.
HttpRequest GetWebRequestCsvFromAuthUrl(const std::string& url);
inline void SetDirtyAndSave(BaseConfig& config) { config.SetDirtyAndSave(); }

}  // namespace Vorn::SheetRequestHelper
