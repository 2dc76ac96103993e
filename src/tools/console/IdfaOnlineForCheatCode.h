#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"

/// The console's allow-list in a published sheet. It is fetched at most once a run, and kept for later runs.
namespace Vorn::IdfaOnlineForCheatCode {

inline constexpr const char* LOCAL_IDFA_KEY = "cheatcode_idfa_list";

/// Answers at once, later, or, when there is no list to be had, never.
void CheckContainInOnlineIDFA(const std::string& sheetUrl, const std::string& idfa,
                              const std::function<void(bool)>& onComplete);

/// Hands the sheet's text to `onComplete`, or the empty text when it cannot be had.
Routine IEDownloadOnlineIDFA(std::string sheetUrl, std::function<void(const std::string&)> onComplete);

/// Every run of five words joined by hyphens.
std::vector<std::string> GetAllIdfaFromCsv(std::string_view text);

}  // namespace Vorn::IdfaOnlineForCheatCode
