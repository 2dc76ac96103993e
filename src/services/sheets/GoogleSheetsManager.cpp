/*
 * Loads spreadsheet tabs as CSV, turns each line into a map from header to cell, and keeps the
 * results in one shared cache. LoadSheet answers from that cache or starts a routine, whose result
 * KeepUnder stores before passing it on. Loads by id are kept under the id and tab, and loads by
 * address under the address itself, so the two do not share entries. GetCachedData looks up the
 * first kind.
 */
#include "services/sheets/GoogleSheetsManager.h"

#include "engine/base/RunStatic.h"
#include "engine/base/Text.h"
#include "engine/log/Log.h"
#include "engine/net/Fetch.h"
#include "engine/routine/Routines.h"
#include "services/sheets/GoogleSheetToCSV.h"

namespace Vorn::GoogleSheetsManager {
namespace {
// Holds the cache and is also the owner that LoadSheet gives to Routines::Start.
struct State : Object {
  std::map<std::string, Sheet> cachedData;
};
auto& Cache() { return RunStatic<State>().cachedData; }

std::string KeyOf(const std::string& spreadsheetId, const std::string& sheetGid) {
  // "abc" and "0" give "abc_0". With no tab the key is "abc_", which ClearCache uses as a prefix.
  return spreadsheetId + '_' + sheetGid;
}

bool AnswerFromCache(const std::string& key, const DataLoadedCallback& callback) {
  // Checked first because operator[] would add an empty entry. A stored sheet without rows still
  // counts as an answer.
  if (!Cache().contains(key)) return false;
  Log::Info("Sử dụng dữ liệu cache cho sheet: {}", key);
  // A copy, since the callback may clear the cache.
  if (callback) callback(Sheet(Cache()[key]));
  return true;
}

Routine Download(std::string url, Fetched onFetched) {
  const HttpResponse response = co_await Fetch({.url = url});
  if (!response.Ok()) Log::Error("Lỗi khi tải Google Sheet: {}", response.error);
  // No value means a failure, while a tab without data is an empty sheet and gets cached.
  // onFetched is called without a check, so it must be set.
  onFetched(response.Ok() ? std::optional(ParseCsvData(response.text)) : std::nullopt);
}

/// Keeps what arrived, and hands it on.
Fetched KeepUnder(std::string key, DataLoadedCallback callback) {
  return [key = std::move(key), callback = std::move(callback)](std::optional<Sheet> sheet) {
    if (sheet) {
      // Stored before the callback runs, so the callback can already find the sheet with
      // GetCachedData, or clear it for good.
      Cache()[key] = *sheet;
      Log::Info("Đã tải {} dòng từ Google Sheet", sheet->size());
    }
    if (callback) callback(sheet.value_or(Sheet()));
  };
}

/// Takes the cells up to the next line break outside quotes off the front of the text.
std::vector<std::string> TakeLine(std::string_view& text) {
  // There is at least one cell, even for empty text.
  std::vector<std::string> cells(1);
  bool isQuoted = false;
  // The line break itself stays in the text for the caller to skip. A quote that is never closed
  // takes in everything up to the end.
  for (; !text.empty() && (isQuoted || (text[0] != '\r' && text[0] != '\n')); text.remove_prefix(1)) {
    // Tells an empty quoted cell from an escaped quote. In a,"",b the first quote opens the cell
    // and the second closes it, leaving it empty; inside a quoted cell the same pair adds one
    // quote.
    const bool opensCell = !isQuoted && cells.back().empty();
    if (text.starts_with("\"\"") && !opensCell) {
      cells.back() += '"';
      // Drops the first quote of the pair; the loop's own step drops the second.
      text.remove_prefix(1);
    } else if (text[0] == '"') {
      isQuoted = !isQuoted;
    } else if (text[0] == ',' && !isQuoted) {
      cells.emplace_back();
    } else {
      cells.back() += text[0];
    }
  }
  return cells;
}
}  // namespace

void LoadSheet(const std::string& spreadsheetId, const std::string& sheetGid, DataLoadedCallback callback,
               bool useCache) {
  const std::string key = KeyOf(spreadsheetId, sheetGid),
                    url = GoogleSheetToCSV::ParseGoogleSheetUrl(spreadsheetId, sheetGid);
  // A cached answer arrives before LoadSheet returns. With useCache off, only the reading is
  // skipped: the download still replaces the stored sheet.
  if (useCache && AnswerFromCache(key, callback)) return;
  Routines::Start(RunStatic<State>(), FetchGoogleSheetDataAsync(spreadsheetId, sheetGid, KeepUnder(key, callback)));
}

void LoadSheet(const std::string& url, DataLoadedCallback callback, bool useCache) {
  if (useCache && AnswerFromCache(url, callback)) return;
  Routines::Start(RunStatic<State>(), FetchGoogleSheetDataAsync(url, KeepUnder(url, callback)));
}

Routine FetchGoogleSheetDataAsync(const std::string& spreadsheetId, const std::string& sheetGid, Fetched onFetched) {
  // Not a coroutine itself: Download takes the address by value, so the references need not
  // outlive this call.
  return Download(GoogleSheetToCSV::ParseGoogleSheetUrl(spreadsheetId, sheetGid), std::move(onFetched));
}

Routine FetchGoogleSheetDataAsync(const std::string& url, Fetched onFetched) {
  Log::Error("{}", url);
  return Download(url, std::move(onFetched));
}

void ClearCache(const std::string& spreadsheetId, const std::string& sheetGid) {
  const std::string key = KeyOf(spreadsheetId, sheetGid);
  // An empty id clears everything, whatever the tab says.
  if (spreadsheetId.empty()) {
    Cache().clear();
    Log::Info("Đã xóa tất cả dữ liệu cache");
  } else if (sheetGid.empty()) {
    // The '_' at the end of the prefix keeps "abc" from also clearing "abcd_0".
    std::erase_if(Cache(), [&](const auto& entry) { return entry.first.starts_with(key); });
    Log::Info("Đã xóa cache cho spreadsheet: {}", spreadsheetId);
  } else if (Cache().erase(key) > 0) {
    Log::Info("Đã xóa cache cho sheet: {}", key);
  }
}

const Sheet* GetCachedData(const std::string& spreadsheetId, const std::string& sheetGid) {
  const auto found = Cache().find(KeyOf(spreadsheetId, sheetGid));
  // The pointer leads into the map. Loading other tabs leaves it valid, but clearing this entry
  // does not, and a reload changes the sheet behind it.
  return found == Cache().end() ? nullptr : &found->second;
}

Sheet ParseCsvData(std::string_view csvData) {
  std::vector<std::string> header;
  Sheet sheet;
  // Skipping a whole run of breaks handles "\r\n" and blank lines alike. TakeLine then starts on
  // another character, so each pass shortens the text and the loop ends.
  for (std::size_t start; (start = csvData.find_first_not_of("\r\n")) != csvData.npos;) {
    csvData.remove_prefix(start);
    auto cells = TakeLine(csvData);
    if (header.empty()) {
      header = std::move(cells);
      continue;
    }
    // Short lines are padded with empty cells and long ones cut, so each row has every header.
    // Where two columns share a header, the later cell wins.
    cells.resize(header.size());
    Row& row = sheet.emplace_back();
    for (std::size_t i = 0; i < header.size(); ++i) row[header[i]] = std::move(cells[i]);
  }
  if (sheet.empty()) Log::Warning("Không đủ dữ liệu trong Google Sheet");
  return sheet;
}

std::vector<std::string> SplitCsvLine(std::string_view line) { return TakeLine(line); }

int GetInt(const Row& row, const std::string& key, int defaultValue) {
  return ParseNumber<int>(GetString(row, key)).value_or(defaultValue);
}

float GetFloat(const Row& row, const std::string& key, float defaultValue) {
  return ParseNumber<float>(GetString(row, key)).value_or(defaultValue);
}

std::string GetString(const Row& row, const std::string& key, const std::string& defaultValue) {
  // The default is for a missing column only; an empty cell comes back empty.
  return row.contains(key) ? row.at(key) : defaultValue;
}

bool GetBool(const Row& row, const std::string& key, bool defaultValue) {
  // Case is ignored but spaces are not, so " yes" gives the default.
  const std::string cell = ToLower(GetString(row, key));
  if (cell == "true" || cell == "1" || cell == "yes" || cell == "y") return true;
  if (cell == "false" || cell == "0" || cell == "no" || cell == "n") return false;
  return defaultValue;
}

}  // namespace Vorn::GoogleSheetsManager
