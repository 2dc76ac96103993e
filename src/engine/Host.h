#pragma once
#include "platform/Device.h"
#include "platform/Platform.h"

namespace Vorn {

/// The platform that this run stands on.
Platform& Host();

inline const DeviceInfo& ThisDevice() { return Host().device->Info(); }

}  // namespace Vorn
