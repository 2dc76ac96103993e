/*
 * Describes this computer to the game. The constructor gathers the facts once into info, from the
 * system, the environment and the build settings, while NetworkInterfaces asks the system again on
 * each call. The helpers fall back to plain defaults when a setting is missing, so a bare
 * environment still gives a usable description.
 */
#include "host/DesktopDevice.h"

#include <BuildSettings.h>
#include <ifaddrs.h>
#include <langinfo.h>
#include <locale.h>
#include <net/if.h>
#include <netdb.h>
#include <sys/utsname.h>

#include <map>

namespace Vorn {
namespace {
// An unset variable and an empty one look the same to the callers.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Goes by the first two letters of LANG: "pt_BR.UTF-8" gives "pt" and so Portuguese. An unset
// LANG, "C" or a language not listed gives English.
std::string SystemLanguage() {
  static const std::map<std::string, std::string> Names{
      {"ar", "Arabic"},     {"de", "German"},  {"es", "Spanish"},  {"fr", "French"},     {"hi", "Hindi"},
      {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"}, {"ko", "Korean"},     {"pt", "Portuguese"},
      {"ru", "Russian"},    {"th", "Thai"},    {"tr", "Turkish"},  {"vi", "Vietnamese"}, {"zh", "Chinese"}};
  const auto found = Names.find(Environment("LANG").substr(0, 2));
  return found == Names.end() ? "English" : found->second;
}
/// Of the user's locale, which the process itself leaves at "C".
std::string DecimalSeparator() {
  // The empty name means the locale set in the environment. It is null when that locale is not
  // installed.
  const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
  if (!locale) return ".";
  // The text belongs to the locale, so it is copied before the locale is freed.
  const std::string separator = nl_langinfo_l(RADIXCHAR, locale);
  freelocale(locale);
  return separator.empty() ? "." : separator;
}
}  // namespace

DesktopDevice::DesktopDevice(const std::filesystem::path& dataFolder, bool isEditor) {
  utsname system{};
  uname(&system);
  // The link leads to the running program, so the resources are found whatever the working
  // directory is.
  const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  info = {.platform = isEditor ? RuntimePlatform::Desktop : RuntimePlatform::Android,
          .isEditor = isEditor,
          .appName = "Pelto",
          .appId = "com.pelto.game",
          .appVersion = std::string(BuildSettings::VERSION),
          .model = std::string("Desktop ") + system.machine,
          .operatingSystem = std::string(system.sysname) + ' ' + system.release,
          .graphicsApi = "OpenGLES3",
          .language = SystemLanguage(),
          .decimalSeparator = DecimalSeparator(),
          .dpi = 240,
          .dataPath = dataFolder,
          .resourcesPath = programFolder / "resources",
          .streamingAssetsPath = programFolder / "streaming"};
}

// With XDG_DATA_HOME at /x this gives /x/pelto. Without it, a HOME of /home/u gives
// /home/u/.local/share/pelto.
std::filesystem::path DesktopDevice::DefaultDataFolder() {
  const std::filesystem::path chosen = Environment("XDG_DATA_HOME");
  return (chosen.empty() ? std::filesystem::path(Environment("HOME")) / ".local/share" : chosen) / "pelto";
}

std::vector<NetworkInterface> DesktopDevice::NetworkInterfaces() const {
  std::vector<NetworkInterface> found;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return found;
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    char address[NI_MAXHOST];
    // An entry may have no address, or one of another family. An interface with both an IPv4 and
    // an IPv6 address is listed once for each.
    if (!entry->ifa_addr || (entry->ifa_addr->sa_family != AF_INET && entry->ifa_addr->sa_family != AF_INET6)) continue;
    const bool isIpv6 = entry->ifa_addr->sa_family == AF_INET6;
    // Asks for the address in figures, so no name look-up takes place.
    if (getnameinfo(entry->ifa_addr, isIpv6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in), address, sizeof address,
                    nullptr, 0, NI_NUMERICHOST) == 0)
      found.push_back(
          {entry->ifa_name, address, isIpv6, (entry->ifa_flags & IFF_UP) != 0, (entry->ifa_flags & IFF_LOOPBACK) != 0});
  }
  freeifaddrs(list);
  return found;
}

}  // namespace Vorn
