#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace Vorn {

enum class RuntimePlatform { Android, Ios, Desktop };

struct DeviceInfo {
  RuntimePlatform platform = RuntimePlatform::Android;
  bool isEditor = false;  ///< running inside the authoring environment
  std::string appName, appId, appVersion;
  std::string model, operatingSystem, graphicsApi;
  std::string language = "English";    ///< by its English name
  std::string decimalSeparator = ".";  ///< of the device's number format
  float dpi = 160;
  float safeInsetTop = 0, safeInsetBottom = 0;  ///< pixels lost to notches and system bars
  std::filesystem::path dataPath;               ///< writable; survives updates
  std::filesystem::path resourcesPath;          ///< the designer data shipped with the app
  std::filesystem::path streamingAssetsPath;
};

struct NetworkInterface {
  std::string name, address;
  bool isIpv6 = false, isUp = false, isLoopback = false;
};

class Device {
 public:
  virtual ~Device() = default;
  virtual const DeviceInfo& Info() const = 0;
  virtual std::vector<NetworkInterface> NetworkInterfaces() const = 0;
};

}  // namespace Vorn
