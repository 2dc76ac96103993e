#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"

/// Loads the tabs of published spreadsheets as CSV, and keeps them for the run.
namespace Vorn::GoogleSheetsManager {

/// Each cell by its column's header.
using Row = std::map<std::string, std::string>;
using Sheet = std::vector<Row>;
/// May be empty. A failed download gives it no rows, and leaves the cache as it was.
using DataLoadedCallback = std::function<void(const Sheet&)>;

/// Gets none when the download fails.
using Fetched = std::function<void(std::optional<Sheet>)>;

void LoadSheet(const std::string& spreadsheetId, const std::string& sheetGid, DataLoadedCallback callback,
               bool useCache = true);
void LoadSheet(const std::string& url, DataLoadedCallback callback, bool useCache = true);
/// One tab, one spreadsheet or everything.
void ClearCache(const std::string& spreadsheetId = {}, const std::string& sheetGid = {});
/// Downloads one tab and parses it, past the cache.
Routine FetchGoogleSheetDataAsync(const std::string& spreadsheetId, const std::string& sheetGid, Fetched onFetched);
/// The same for a full address, which goes to the log.
Routine FetchGoogleSheetDataAsync(const std::string& url, Fetched onFetched);
/// Null when it has not been loaded.
const Sheet* GetCachedData(const std::string& spreadsheetId, const std::string& sheetGid);

Sheet ParseCsvData(std::string_view csvData);
std::vector<std::string> SplitCsvLine(std::string_view line);

// A cell that is missing, or is not of that type, reads as the default.
int GetInt(const Row& row, const std::string& key, int defaultValue = 0);
float GetFloat(const Row& row, const std::string& key, float defaultValue = 0);
std::string GetString(const Row& row, const std::string& key, const std::string& defaultValue = {});
bool GetBool(const Row& row, const std::string& key, bool defaultValue = false);

}  // namespace Vorn::GoogleSheetsManager
