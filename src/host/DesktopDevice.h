#pragma once
#include "platform/Device.h"

namespace Vorn {

/// This computer, presenting itself as an Android phone unless it runs the editor.
class DesktopDevice : public Device {
 public:
  DesktopDevice(const std::filesystem::path& dataFolder, bool isEditor);
  static std::filesystem::path DefaultDataFolder();

  const DeviceInfo& Info() const override { return info; }
  std::vector<NetworkInterface> NetworkInterfaces() const override;

  DeviceInfo info;
};

}  // namespace Vorn
