/*
 * Keeps the table of tracked events and answers questions about it: a row by name, the tokens, the
 * names with a given flag, and the numbers written into milestone names. Those numbers have no
 * field of their own; TryGetValueEvent cuts them out of gameEvent, and the list methods run it
 * over every row. LoadData fills the table from two downloaded sheets through UpdateData, the
 * default sheet first, so that a marketing row replaces a default row of the same name.
 */
#include "services/analytics/AdjustAnalyticEventConfig.h"

#include <fmt/format.h>

#include <ranges>

#include "core/storage/JsonService.h"
#include "engine/net/Fetch.h"
#include "tools/sheets/SheetRequestHelper.h"

namespace Vorn {
namespace {
using Table = AdjustAnalyticEventConfig;

}  // namespace

// The result points into listData, so it must not be kept across LoadData or UpdateData, which can
// move or remove the rows. The match is exact, and the first row of that name wins.
const Table::Param* Table::GetEventParam(std::string_view eventName) const {
  const auto row = std::ranges::find(listData, eventName, &Param::gameEvent);
  return row == listData.end() ? nullptr : &*row;
}

std::map<std::string, std::string> Table::GetDictEvent() const {
  std::map<std::string, std::string> tokens;
  // Rows that lack a name or a token are left out. If two rows share a name, the later token
  // stays.
  for (const auto& [name, param] : listData)
    if (!name.empty() && !param.adjustEventId.empty()) tokens[name] = param.adjustEventId;
  return tokens;
}

std::vector<std::string> Table::GetNamesWhere(bool PlatformParam::* flag, bool value) const {
  std::vector<std::string> names;
  for (const auto& [name, param] : listData)
    if (param.*flag == value) names.push_back(name);
  return names;
}

std::map<RevAdType, std::vector<int>> Table::GetListMilestone() const {
  std::map<RevAdType, std::vector<int>> lists;
  for (const RevAdType type : {RevAdType::INTER, RevAdType::BANNER, RevAdType::REWARD, RevAdType::INTER_N_REWARD}) {
    // The prefix "rev_inter_" also occurs in "rev_inter_n_reward_5", but what follows it there,
    // "n_reward_5", is not a number, so the two lists stay apart.
    lists[type] = GetListValueEvent(GetPrefixEvent(type));
    Log::Warning("{}:{}", EnumName(type), fmt::join(lists[type], ","));
  }
  return lists;
}

std::vector<RevMilestone> Table::GetListRevAllAdCentMilestone() const {
  std::vector<RevMilestone> milestones;
  for (const auto& [name, cents] : GetListValueEventWithEvent("rev_all_ad_", "_cent")) {
    // RevMilestone divides the revenue by its step, so zero and negative amounts must not get in.
    // "rev_all_ad_50_cent" gives a step of 0.5 dollars.
    if (cents <= 0) continue;
    milestones.push_back({name, static_cast<float>(cents) / 100});
    Log::Info("{}:{}", name, milestones.back().step);
  }
  return milestones;
}

// Finds `first` anywhere in the name, not just at its start, then `end` in what follows. With
// "rev_all_ad_" and "_cent", "rev_all_ad_50_cent" is cut to "50_cent", the length is 2 and the
// result 50. There is no result when either text is missing or ParseNumber refuses the part
// between them.
std::optional<int> Table::TryGetValueEvent(std::string_view name, std::string_view first, std::string_view end) {
  const auto start = name.find(first);
  if (start == name.npos) return std::nullopt;
  name.remove_prefix(start + first.size());
  const auto length = end.empty() ? name.size() : name.find(end);
  return length == name.npos ? std::nullopt : ParseNumber<int>(name.substr(0, length));
}

std::vector<int> Table::GetListValueEvent(std::string_view prefix, std::string_view end,
                                          std::string_view ignore) const {
  std::vector<int> numbers;
  // `ignore` weeds out names that merely contain the prefix: "rev_inter_5" contains "inter_" and
  // would put a 5 into GetListInter if "rev_inter" did not exclude it.
  for (const auto& [name, number] : GetListValueEventWithEvent(prefix, end))
    if (ignore.empty() || name.find(ignore) == name.npos) numbers.push_back(number);
  return numbers;
}

std::vector<std::pair<std::string, int>> Table::GetListValueEventWithEvent(std::string_view prefix,
                                                                           std::string_view end) const {
  std::vector<std::pair<std::string, int>> found;
  for (const Param& row : listData)
    if (const auto number = TryGetValueEvent(row.gameEvent, prefix, end)) found.emplace_back(row.gameEvent, *number);
  return found;
}

Routine Table::LoadData() {
  std::optional<Sheet> defaults, marketing;
  co_await DownloadCsvFromAuthUrl(configUrl.defaultEventUrl, defaults);
  co_await DownloadCsvFromAuthUrl(configUrl.marketingEventUrl, marketing);
  // The old rows go only when both sheets have arrived, so a failed download leaves the table as
  // it was.
  if (!defaults || !marketing) co_return;
  listData.clear();
  UpdateData(*defaults, true);
  UpdateData(*marketing, false);
}

// The coroutine takes `url` by value to own it across the wait. `result` must outlive the routine;
// LoadData sees to that by awaiting it while its locals live. It stays empty on failure.
Routine Table::DownloadCsvFromAuthUrl(std::string url, std::optional<Sheet>& result) {
  const HttpResponse response = co_await Fetch(SheetRequestHelper::GetWebRequestCsvFromAuthUrl(url));
  if (response.Ok()) {
    Log::Info("Data downloaded:\n{}", response.text);
    result = IJsonService().FromJson<Sheet>(response.text);
  }
  if (result) co_return;
  Log::Error("Download Error");
  Log::Error("Downloading: {}", url);
}

// The view points into `row`, which is why UpdateData copies each text that it keeps.
std::string_view Table::GetValue(std::size_t index, const std::vector<std::string>& row) {
  return index < row.size() ? Trim(row[index]) : "";
}

void Table::UpdateData(const Sheet& sheetData, bool isDefault) {
  if (sheetData.empty()) return;
  // A column that the header lacks lies past every row.
  const auto column = [&](std::string_view title) {
    const auto found = std::ranges::find(sheetData[0], title);
    return found == sheetData[0].end() ? std::string::npos : static_cast<std::size_t>(found - sheetData[0].begin());
  };
  const std::size_t token = column("Adjust"), analytics = column("Firebase"), revenue = column("Adjust in app revenue");
  for (const auto& cells : sheetData | std::views::drop(1)) {
    const std::string name(GetValue(0, cells));
    if (name.empty()) continue;
    // A known name gets a whole new param, with no field carried over from the earlier row; a new
    // name is added at the end.
    const auto row = std::ranges::find(listData, name, &Param::gameEvent);
    (row != listData.end() ? *row : listData.emplace_back(name)).param = {
        .adjustEventId = std::string(GetValue(token, cells)),
        .isPushEventFirebase = isDefault || GetValue(analytics, cells) == "TRUE",
        .isAdjustRev = GetValue(revenue, cells) == "TRUE",
        .isUnique = name.find("unique") != name.npos};
  }
}

void Table::PlatformConfigUrl::Fields(Archive& a) {
  a("defaultEventUrl", defaultEventUrl);
  a("appVersion", appVersion);
  a("marketingEventUrl", marketingEventUrl);
}

void Table::PlatformParam::Fields(Archive& a) {
  a("adjustEventId", adjustEventId);
  a("isPushEventFirebase", isPushEventFirebase);
  a("isAdjustRev", isAdjustRev);
  a("isUnique", isUnique);
}

void Table::Param::Fields(Archive& a) {
  a.Required("gameEvent", gameEvent);
  a("param", param);
}

void Table::Fields(Archive& a) {
  a("configUrl", configUrl);
  a("listData", listData);
}

}  // namespace Vorn
