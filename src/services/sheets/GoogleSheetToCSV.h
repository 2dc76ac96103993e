#pragma once
#include <array>
#include <map>

#include "engine/scene/Component.h"
#include "platform/Http.h"

namespace Vorn {

/// The module that reads private spreadsheets, as lists of cells.
class GoogleSheetToCSV : public Component {
 public:
  using Rows = std::vector<std::vector<std::string>>;
  // One of the two is called, if it is set.
  using OnComplete = std::function<void(const Rows&)>;
  using OnError = std::function<void(const std::string&)>;

  void DownLoadCsv(const std::string& url, bool skipFirstLine, OnComplete onComplete, OnError onError = {});
  void DownLoadCsv(const std::string& docId, const std::string& sheetId, bool skipFirstLine, OnComplete onComplete,
                   OnError onError = {});
  /// Logs a sample sheet, to try the set-up out.
  void TestDownloadFromUrl();

  /// A cell ends at a comma outside quotes; by the time lines are split, those inside are disguised.
  static constexpr char SPLIT_RE = ',';
  /// Any line break, the longer forms first.
  static constexpr std::array<std::string_view, 4> LINE_SPLIT_RE{"\r\n", "\n\r", "\n", "\r"};
  /// What is trimmed from both ends of a cell.
  static constexpr const char* TRIM_CHARS = "\"";

  // Where a sheet's address holds its document and its tab.
  static constexpr const char *StartDocIdSearch = "spreadsheets/d/", *EndDocIdSearch = "/", *SpreadSheetId = "gid";

  // These are empty when the address has none.
  static std::string GetDocId(const std::string& url) {
    return GetBetweenString(url, StartDocIdSearch, EndDocIdSearch);
  }
  static std::string GetSheetId(const std::string& url);
  /// From the first `start` to the last `end`.
  static std::string GetBetweenString(const std::string& original, std::string_view start, std::string_view end);
  /// A repeated name has its values joined with commas.
  static std::map<std::string, std::string> DecodeQueryParameters(const std::string& uri);
  /// The address of the CSV export.
  static std::string ParseGoogleSheetUrl(const std::string& docId, const std::string& sheetId);
  static std::string ParseGoogleSheetUrl(const std::string& url) {
    return ParseGoogleSheetUrl(GetDocId(url), GetSheetId(url));
  }

  /// Doubled quotes become apostrophes, and cells beyond the header are dropped.
  static Rows ParseCSV(const std::string& text, bool skipFirstLine);
  /// Removes the quotes, and disguises the line feeds and commas that were inside them.
  static std::string CleanReturnInCsvTexts(const std::string& text);
  static std::string DecodeSpecialCharsFromCSV(const std::string& value);
  /// The service's answer: a JSON list of rows of texts. Throws the reason when it has none.
  static Rows RowsOf(const HttpResponse& response);

 private:
  static Routine Download(std::string url, bool skipFirstLine, OnComplete onComplete, OnError onError);
};

}  // namespace Vorn
