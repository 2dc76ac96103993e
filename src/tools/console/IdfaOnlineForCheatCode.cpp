/*
 * Tells whether an identifier is on the allow-list, trying the copy kept in local data first and
 * the published sheet second. A download passes through the parser, replaces the kept copy if it
 * holds any identifiers, and only then gives the answer. The state is shared by all calls in a
 * run, so a later call profits from an earlier download.
 */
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

// The parameter is unsigned because std::isalnum is undefined for negative values, which a plain
// char can hold for bytes outside ASCII.
bool IsWordCharacter(unsigned char c) { return std::isalnum(c) || c == '_'; }

// The identifiers themselves never go to the log, which players mail to support.
void TakeDownloadedList(std::string_view text, const std::string& idfa, const std::function<void(bool)>& onComplete) {
  // Set even if the text turns out empty, so a failed download is not tried again in this run.
  RunStatic<State>().isFetchOnlineSheet = true;
  List list = GetAllIdfaFromCsv(text);
  if (list.empty()) return;
  // Has to be worked out before the list is moved away below.
  const bool isListed = std::ranges::count(list, idfa) > 0;
  RunStatic<State>().cachedListIdfa = std::move(list);
  SaveCachedListIdfa();
  onComplete(isListed);
}
}  // namespace

void CheckContainInOnlineIDFA(const std::string& sheetUrl, const std::string& idfa,
                              const std::function<void(bool)>& onComplete) {
  if (!RunStatic<State>().cachedListIdfa) LoadCachedListIdfa();
  const auto& cached = RunStatic<State>().cachedListIdfa;
  // A match in the kept copy answers without the network. A miss is not final until the sheet has
  // been tried, since the copy may be older than the sheet.
  if (cached && std::ranges::count(*cached, idfa) > 0)
    onComplete(true);
  else if (!RunStatic<State>().isFetchOnlineSheet)
    GameAccess::Services().StartRoutine(IEDownloadOnlineIDFA(
        sheetUrl, [idfa, onComplete](const std::string& text) { TakeDownloadedList(text, idfa, onComplete); }));
  else if (cached)
    onComplete(false);
}

Routine IEDownloadOnlineIDFA(std::string sheetUrl, std::function<void(const std::string&)> onComplete) {
  const HttpResponse response = co_await Fetch({.url = sheetUrl});
  if (!response.Ok()) Log::Error("Fail to get Google Sheet IDFA: {}", response.error);
  onComplete(response.Ok() ? response.text : "");
}

// By hand, in one pass: std::regex recurses for each character, and a long word would overflow the stack.
std::vector<std::string> GetAllIdfaFromCsv(std::string_view text) {
  constexpr int Words = 5;
  List found;
  int words = 0;
  for (auto at = text.begin(), start = at; (at = std::find_if(at, text.end(), IsWordCharacter)) != text.end();) {
    // Looking two characters back stays inside the text, because a counted word and a hyphen
    // already lie before this point. In "ab--cd" the second character back is a hyphen, so the run
    // breaks there.
    const bool continues = words > 0 && at[-1] == '-' && IsWordCharacter(at[-2]);
    if (!continues) start = at;
    words = continues ? words + 1 : 1;
    at = std::find_if_not(at, text.end(), IsWordCharacter);
    if (words < Words) continue;
    found.emplace_back(start, at);
    // The next word starts a new run even after a hyphen: "a-b-c-d-e-f" gives "a-b-c-d-e", and "f"
    // counts as word one.
    words = 0;
  }
  return found;
}

}  // namespace Vorn::IdfaOnlineForCheatCode
