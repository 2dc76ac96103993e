#include "tools/console/ConsoleAccess.h"

#include <BuildSettings.h>

#include "engine/base/Random.h"
#include "engine/json/Content.h"
#include "engine/net/Fetch.h"
#include "services/hub/ServicesController.h"
#include "tools/console/IdfaOnlineForCheatCode.h"
#include "tools/sheets/SheetRequestHelper.h"

namespace Vorn {
namespace {
/// content/console.json.
struct ConsoleConfig {
  std::string allowListSheet;
  void Fields(Archive& a) { a.Required("allowListSheet", allowListSheet); }
};

bool IsListed(const std::vector<std::string>& list) {
  return std::ranges::count(list, GameAccess::Services().UserIDFA()) > 0;
}
}  // namespace

ConsoleAccess::ConsoleAccess(Action onAdmitted)
    : m_OnAdmitted(std::move(onAdmitted)), m_SheetUrl(LoadContent<ConsoleConfig>("console.json").allowListSheet) {}

void ConsoleAccess::GetIDFAList() {
  if (ThisDevice().isEditor) return;
  constexpr const char* File = "PrebuildData.json";
  std::error_code isMissing;
  const auto size = std::filesystem::file_size(ThisDevice().resourcesPath / File, isMissing);
  try {
    m_IDFAList = isMissing || size == 0 ? std::vector<std::string>() : LoadContent<std::vector<std::string>>(File);
  } catch (const std::exception& error) {
    // Read at a tap, where a bad file must not end the game: the device is then let in by the sheet or the code.
    Log::Error("{}", error.what());
  }
  m_IsFinishedGetIDFA = true;
}

bool ConsoleAccess::Admits() {
  if (!std::exchange(m_IsGetIDFAListFirstTime, true)) GetIDFAList();
  ServicesController& services = GameAccess::Services();
  if (!services.IsHaveIDFA()) services.RequestUserIdfa();
  if (m_HaveInputPassword || ThisDevice().isEditor) return true;
  if (services.IsHaveIDFA() && m_IsFinishedGetIDFA && !std::exchange(m_IsCheckCheatIDFA, true)) {
    m_IsCheatIDFA = IsListed(m_IDFAList);
    if (m_IsCheatIDFA) return true;
    IdfaOnlineForCheatCode::CheckContainInOnlineIDFA(m_SheetUrl, services.UserIDFA(), Guard([this](bool isListed) {
                                                       m_IsCheatIDFA = isListed;
                                                       if (isListed) m_OnAdmitted();
                                                     }));
  }
  return m_IsCheatIDFA;
}

std::string ConsoleAccess::GetOTPPassword() {
  const auto hours = static_cast<std::uint32_t>(DateTime::UtcNow().Date().UnixSeconds() / 3600);
  return fmt::format(
      "{:06}",
      Random(hours + ParseNumber<std::uint32_t>(BuildSettings::CONSOLE_CODE_OFFSET).value()).Range(0, 1'000'000));
}

void ConsoleAccess::TryCode(std::string_view typed) {
  if (Trim(typed) != GetOTPPassword()) return;
  m_HaveInputPassword = true;
  m_OnAdmitted();
}

Routine ConsoleAccess::GetIDFAListCoroutine(std::string sheetUrl) {
  const HttpResponse response = co_await Fetch(SheetRequestHelper::GetWebRequestCsvFromAuthUrl(sheetUrl));
  const auto rows =
      response.Ok() ? IJsonService().FromJson<std::vector<std::vector<std::string>>>(response.text) : std::nullopt;
  if (!rows)
    co_return Log::Error("GetIDFAListCoroutine Fail to get csv: {}",
                         response.Ok() ? "the answer is not a sheet" : response.error);

  std::vector<std::string> identifiers;
  for (const auto& row : *rows)
    if (row.size() >= 4 && !Trim(row[0]).empty()) identifiers.push_back(row[3]);
  co_await Until([] { return GameAccess::Services().IsHaveIDFA(); });
  m_HaveInputPassword = m_HaveInputPassword || IsListed(identifiers);
  if (m_HaveInputPassword) m_OnAdmitted();
}

}  // namespace Vorn
