/*
 * Downloads one spreadsheet tab and hands its rows to a callback. Both DownLoadCsv overloads end
 * in Download, which fetches the export address, lets RowsOf read the JSON answer and then calls
 * one callback. ParseCSV is a separate path for raw CSV text, and the order of its steps matters:
 * quoted commas and line feeds are disguised, the text is split into lines and cells, and only
 * then is each cell restored.
 */
#include "services/sheets/GoogleSheetToCSV.h"

#include <BuildSettings.h>

#include "engine/json/Archive.h"
#include "engine/log/Log.h"
#include "engine/net/Fetch.h"
#include "tools/sheets/SheetRequestHelper.h"

namespace Vorn {
namespace {
// Empty pieces vanish, so "a==b" gives "a" and "b", and a text made only of separators gives an
// empty list.
std::vector<std::string> NonEmptyPieces(std::string_view text, char separator) {
  auto pieces = Split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

std::vector<std::string> SplitLines(std::string_view text) {
  // Starting with one empty line means the result is never empty: empty text gives one line, and a
  // break at the very end gives a last empty one.
  std::vector<std::string> lines(1);
  while (!text.empty()) {
    // The first form that matches wins, so "\r\n" counts as one break, while "\n\n" counts as two.
    const auto lineBreak = std::ranges::find_if(GoogleSheetToCSV::LINE_SPLIT_RE,
                                                [&](std::string_view form) { return text.starts_with(form); });
    if (lineBreak == GoogleSheetToCSV::LINE_SPLIT_RE.end()) {
      lines.back() += text.front();
      text.remove_prefix(1);
    } else {
      lines.emplace_back();
      text.remove_prefix(lineBreak->size());
    }
  }
  return lines;
}
}  // namespace

GoogleSheetToCSV::Rows GoogleSheetToCSV::RowsOf(const HttpResponse& response) {
  if (!response.Ok()) throw std::runtime_error("Error downloading: " + response.error);
  Log::Info("csvContent: ");
  Log::Info("{}", response.text);
  const std::string_view text = Trim(response.text);
  // Blank text, "null" and an empty list all end in the same error below.
  auto rows = text.empty() || text == "null" ? GoogleSheetToCSV::Rows() : FromJson<GoogleSheetToCSV::Rows>(text);
  // Download relies on this when it erases the first row without a check.
  if (rows.empty()) throw std::runtime_error("Unknown Error, null Data");
  return rows;
}

void GoogleSheetToCSV::DownLoadCsv(const std::string& url, bool skipFirstLine, OnComplete onComplete, OnError onError) {
  DownLoadCsv(GetDocId(url), GetSheetId(url), skipFirstLine, std::move(onComplete), std::move(onError));
}

void GoogleSheetToCSV::DownLoadCsv(const std::string& docId, const std::string& sheetId, bool skipFirstLine,
                                   OnComplete onComplete, OnError onError) {
  StartRoutine(Download(ParseGoogleSheetUrl(docId, sheetId), skipFirstLine, std::move(onComplete), std::move(onError)));
}

// The parameters are values because the coroutine goes on after DownLoadCsv has returned, when
// references to its arguments could dangle.
Routine GoogleSheetToCSV::Download(std::string url, bool skipFirstLine, OnComplete onComplete, OnError onError) {
  Log::Info("DownloadCSV: {}", url);
  const HttpResponse response = co_await Fetch(SheetRequestHelper::GetWebRequestCsvFromAuthUrl(url));
  Rows rows;
  try {
    rows = RowsOf(response);
  } catch (const std::runtime_error& error) {
    Log::Error("{}", error.what());
    if (onError) onError(error.what());
    co_return;
  }
  // With a header alone, this leaves an empty list, which still counts as success.
  if (skipFirstLine) rows.erase(rows.begin());
  // Outside the try block, so an exception thrown by the callback is not reported as a failed
  // download.
  if (onComplete) onComplete(rows);
}

void GoogleSheetToCSV::TestDownloadFromUrl() {
  const std::string url = std::string(BuildSettings::SHEET_HOST) + "/spreadsheets/d/sample/edit#gid=0";
  Log::Info("{}", GetDocId(url));
  Log::Info("{}", GetSheetId(url));
  DownLoadCsv(url, false, [](const Rows& rows) {
    for (const auto& row : rows)
      for (const std::string& cell : row) Log::Info("{}", cell);
  });
}

std::string GoogleSheetToCSV::GetSheetId(const std::string& url) {
  // A link from the browser has it in the query, the fragment or both.
  const auto parts = Split(ReplaceAll(url, "#", "?"), '?');
  // The first part is the address before any mark. Of the rest, the first with a gid wins:
  // "edit?gid=5#gid=7" gives "5". The '?' is put back because DecodeQueryParameters reads only
  // what follows one.
  for (const std::string& part : parts | std::views::drop(1))
    if (auto query = DecodeQueryParameters('?' + part); query.contains(SpreadSheetId)) return query[SpreadSheetId];
  return {};
}

std::string GoogleSheetToCSV::GetBetweenString(const std::string& original, std::string_view start,
                                               std::string_view end) {
  const auto first = original.find(start), last = original.rfind(end);
  // The last test covers an end found before or inside the start. Without it the unsigned length
  // below would wrap round.
  if (first == original.npos || last == original.npos || last < first + start.size()) return {};
  return original.substr(first + start.size(), last - first - start.size());
}

std::map<std::string, std::string> GoogleSheetToCSV::DecodeQueryParameters(const std::string& uri) {
  std::map<std::string, std::string> parameters;
  const auto mark = uri.find('?');
  if (mark == uri.npos) return parameters;
  for (const std::string& piece : NonEmptyPieces(ReplaceAll(uri.substr(mark + 1), ";", "&"), '&')) {
    const auto pair = NonEmptyPieces(piece, '=');
    // A piece such as "=" has no name, and pair[0] would not exist.
    if (pair.empty()) continue;
    const std::string value = pair.size() > 1 ? pair[1] : "";
    // emplace leaves an existing entry alone, so "a=1&a=2" first stores "1" and then makes it
    // "1,2".
    if (const auto [entry, isNew] = parameters.emplace(pair[0], value); !isNew) entry->second += ',' + value;
  }
  return parameters;
}

std::string GoogleSheetToCSV::ParseGoogleSheetUrl(const std::string& docId, const std::string& sheetId) {
  // Document "abc" with tab "0" ends in "/spreadsheets/d/abc/export?format=csv&gid=0". With no
  // tab, the gid parameter is left out.
  return fmt::format("{}/{}{}/export?format=csv{}", BuildSettings::SHEET_HOST, StartDocIdSearch, EscapeUrl(docId),
                     sheetId.empty() ? "" : fmt::format("&{}={}", SpreadSheetId, EscapeUrl(sheetId)));
}

GoogleSheetToCSV::Rows GoogleSheetToCSV::ParseCSV(const std::string& text, bool skipFirstLine) {
  Rows rows;
  for (const std::string& line : SplitLines(CleanReturnInCsvTexts(text))) {
    auto& cells = rows.emplace_back(Split(line, SPLIT_RE));
    // This only shortens. Under a header of three cells, a row of five is cut to three and a row
    // of two stays at two, so readers must check the length.
    cells.resize(std::min(cells.size(), rows.front().size()));
    std::ranges::transform(cells, cells.begin(), DecodeSpecialCharsFromCSV);
  }
  if (skipFirstLine) rows.erase(rows.begin());
  return rows;
}

std::string GoogleSheetToCSV::CleanReturnInCsvTexts(const std::string& text) {
  std::string cleaned;
  bool isQuoted = false;
  // Doubled quotes go first, so that each quote left over opens or closes a quoted part. The text
  // "a,b",c becomes a<c>b,c and then splits into two cells.
  for (const char c : ReplaceAll(text, "\"\"", "'")) {
    if (c == '"')
      isQuoted = !isQuoted;
    else if (isQuoted && (c == '\n' || c == ','))
      cleaned += c == ',' ? "<c>" : "<br>";
    else
      cleaned += c;
  }
  return cleaned;
}

std::string GoogleSheetToCSV::DecodeSpecialCharsFromCSV(const std::string& value) {
  const auto first = value.find_first_not_of(TRIM_CHARS);
  if (first == value.npos) return {};
  // Some character is known to be kept here, so the second search cannot fail.
  const std::string bare = value.substr(first, value.find_last_not_of(TRIM_CHARS) + 1 - first);
  return ReplaceAll(ReplaceAll(ReplaceAll(bare, "\\", ""), "<br>", "\n"), "<c>", ",");
}

}  // namespace Vorn
