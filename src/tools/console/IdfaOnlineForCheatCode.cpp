#include "tools/console/IdfaOnlineForCheatCode.h"

#include "engine/net/Fetch.h"
#include "services/hub/ServicesController.h"

namespace Vorn::IdfaOnlineForCheatCode {
namespace {
using List = std::vector<std::string>;
struct State {
  bool isFetchOnlineSheet = false;
  std::optional<List> cachedListIdfa;  ///< the online list, once read or downloaded
};

void LoadCachedListIdfa() {
  RunStatic<State>().cachedListIdfa = GameAccess::Services().DataNormal().FindObject<List>(LOCAL_IDFA_KEY);
}

void SaveCachedListIdfa() {
  GameAccess::Services().DataNormal().SetObject(LOCAL_IDFA_KEY, RunStatic<State>().cachedListIdfa.value());
}

Routine IEDownloadOnlineIDFA(std::string sheetUrl, std::string idfa, std::function<void(bool)> onComplete) {
  const HttpResponse response = co_await Fetch({.url = sheetUrl});
  RunStatic<State>().isFetchOnlineSheet = true;
  if (!response.Ok()) co_return Log::Error("Fail to get Google Sheet IDFA: {}", response.error);
  const List list = GetAllIdfaFromCsv(response.text);
  if (list.empty()) co_return;
  RunStatic<State>().cachedListIdfa = list;
  SaveCachedListIdfa();
  onComplete(std::ranges::count(list, idfa) > 0);
}

bool IsWordCharacter(unsigned char c) { return std::isalnum(c) || c == '_'; }
}  // namespace

void CheckContainInOnlineIDFA(const std::string& sheetUrl, const std::string& idfa,
                              const std::function<void(bool)>& onComplete) {
  if (!RunStatic<State>().cachedListIdfa) LoadCachedListIdfa();
  const auto& cached = RunStatic<State>().cachedListIdfa;
  if (cached && std::ranges::count(*cached, idfa) > 0)
    onComplete(true);
  else if (!RunStatic<State>().isFetchOnlineSheet)
    GameAccess::Services().StartRoutine(IEDownloadOnlineIDFA(sheetUrl, idfa, onComplete));
  else if (cached)
    onComplete(false);
}

// By hand, in one pass: std::regex recurses for each character, and a long word would overflow the stack.
std::vector<std::string> GetAllIdfaFromCsv(std::string_view text) {
  constexpr int Words = 5;
  List found;
  int words = 0;
  for (auto at = text.begin(), start = at; (at = std::find_if(at, text.end(), IsWordCharacter)) != text.end();) {
    const bool continues = words > 0 && at[-1] == '-' && IsWordCharacter(at[-2]);
    if (!continues) start = at;
    words = continues ? words + 1 : 1;
    at = std::find_if_not(at, text.end(), IsWordCharacter);
    if (words < Words) continue;
    found.emplace_back(start, at);
    words = 0;
  }
  return found;
}

}  // namespace Vorn::IdfaOnlineForCheatCode
