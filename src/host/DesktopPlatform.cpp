#include "host/DesktopPlatform.h"

#include <BuildSettings.h>

#include <iostream>

#include "engine/base/EnumName.h"
#include "engine/log/Log.h"
#include "host/CurlHttp.h"
#include "host/SqlitePreferences.h"

namespace Vorn {

Platform MakeDesktopPlatform(std::shared_ptr<Clock> clock, std::shared_ptr<Device> device) {
  const std::filesystem::path data = device->Info().dataPath;
  Platform platform{std::move(clock), std::move(device)};
  platform.preferences = std::make_shared<SqlitePreferences>(data / "preferences.db");
  platform.http = std::make_shared<CurlHttp>();
  return platform;
}

FontFiles SystemFonts() { return {BuildSettings::TEXT_FONT, BuildSettings::EMOJI_FONT}; }

void PrintLog(const Object& owner) {
  Log::Listen(owner, [](const LogMessage& message) {
    std::cerr << fmt::format("[{}] {}\n", EnumName(message.type), message.text);
  });
}

}  // namespace Vorn
