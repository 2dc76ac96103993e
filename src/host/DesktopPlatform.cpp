/*
 * Assembles the services that the game runs on. MakeDesktopPlatform takes the clock and the device
 * from its caller and fills in the rest: preferences, HTTP and other apps work for real, while the
 * Sandbox classes cover the services of a phone and its stores. The font and log helpers are
 * independent of it.
 */
#include "host/DesktopPlatform.h"

#include <BuildSettings.h>

#include <iostream>

#include "engine/base/EnumName.h"
#include "engine/log/Log.h"
#include "host/CurlHttp.h"
#include "host/DesktopApps.h"
#include "host/SqlitePreferences.h"
#include "host/sandbox/SandboxAds.h"
#include "host/sandbox/SandboxAnalytics.h"
#include "host/sandbox/SandboxNotifications.h"
#include "host/sandbox/SandboxPrivacy.h"
#include "host/sandbox/SandboxReview.h"
#include "host/sandbox/SandboxStore.h"

namespace Vorn {

Platform MakeDesktopPlatform(std::shared_ptr<Clock> clock, std::shared_ptr<Device> device) {
  // Copied out first, because the next line moves the device into the platform.
  const std::filesystem::path data = device->Info().dataPath;
  Platform platform{std::move(clock), std::move(device)};
  platform.preferences = std::make_shared<SqlitePreferences>(data / "preferences.db");
  platform.http = std::make_shared<CurlHttp>();
  platform.otherApps = std::make_shared<DesktopApps>();

  // Sandbox services that take a path share this folder, apart from the real save beside it.
  const std::filesystem::path sandbox = data / "sandbox";
  platform.review = std::make_shared<SandboxReview>();
  platform.notifications = std::make_shared<SandboxNotifications>(sandbox);
  platform.consentForm = std::make_shared<SandboxConsentForm>(sandbox);
  platform.advertisingId = std::make_shared<SandboxAdvertisingId>(sandbox);
  platform.analytics = std::make_shared<SandboxAnalytics>(sandbox);
  platform.social = std::make_shared<SandboxSocial>(sandbox);
  platform.attribution = std::make_shared<SandboxAttribution>(sandbox);
  platform.ads = std::make_shared<SandboxAds>();
  platform.headerBidder = std::make_shared<SandboxHeaderBidder>();
  platform.store = std::make_shared<SandboxStore>(sandbox / "store.json");
  return platform;
}

FontFiles SystemFonts() { return {BuildSettings::TEXT_FONT, BuildSettings::EMOJI_FONT}; }

void PrintLog(const Object& owner) {
  // Standard error is unbuffered, so the last lines before a crash still come out.
  Log::Listen(owner, [](const LogMessage& message) {
    std::cerr << fmt::format("[{}] {}\n", EnumName(message.type), message.text);
  });
}

}  // namespace Vorn
