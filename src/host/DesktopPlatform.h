#pragma once
#include "engine/base/Object.h"
#include "engine/text/Fonts.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace Vorn {

/// Everything else that a phone would provide, kept under the device's data folder.
Platform MakeDesktopPlatform(std::shared_ptr<Clock> clock, std::shared_ptr<Device> device);

FontFiles SystemFonts();

/// Copies the log to standard error for as long as `owner` and the run last.
void PrintLog(const Object& owner);

}  // namespace Vorn
