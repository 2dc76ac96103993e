#pragma once
#include "core/config/BaseConfig.h"
#include "engine/json/Archive.h"
#include "engine/log/Log.h"
#include "services/sheets/GoogleSheetToCSV.h"

/// For authoring: fills a list of a configuration from a spreadsheet, one element a row.
namespace Vorn::GoogleSheetUtility {

using Rows = GoogleSheetToCSV::Rows;
using OnLoadComplete = std::function<void(bool)>;

// These throw when the cell is not of the field's type.
void SetFieldValue(int& field, const std::string& cell);
void SetFieldValue(float& field, const std::string& cell);
void SetFieldValue(bool& field, const std::string& cell);
inline void SetFieldValue(std::string& field, const std::string& cell) { field = cell; }

template <class E>
  requires std::is_enum_v<E>
void SetFieldValue(E& field, const std::string& cell) {
  const std::string wanted = ToLower(Trim(ReplaceAll(cell, " ", "")));
  if (wanted.empty()) return;
  const auto match =
      std::ranges::find(Enumerators<E>(), wanted, [](const auto& entry) { return ToLower(entry.second); });
  if (match == Enumerators<E>().end()) throw std::invalid_argument("\"" + cell + "\" is not a known name");
  field = match->first;
}

/// Each column of that name adds one item.
template <class T>
void SetFieldValue(std::vector<T>& field, const std::string& cell) {
  if (std::is_enum_v<T> && Trim(cell).empty()) return;
  T item{};
  SetFieldValue(item, cell);
  field.push_back(item);
}

/// A field that a column of its name fills: `{"gold", &Step::gold}`.
template <class Element>
struct Column {
  template <class T>
  Column(std::string_view fieldName, T Element::* field)
      : key(ToLower(fieldName)),
        fill([field](Element& element, const std::string& cell) { SetFieldValue(element.*field, cell); }) {}

  std::string key;
  std::function<void(Element&, const std::string&)> fill;
};
template <class Element>
using Columns = std::type_identity_t<std::vector<Column<Element>>>;

/// "Gold Reward (coins)" is "goldreward".
std::string KeyOfHeader(const std::string& header);
/// Outside the editor it only reports an error.
void DownLoadCsvEditor(const std::string& url, bool skipFirstLine, GoogleSheetToCSV::OnComplete onComplete,
                       GoogleSheetToCSV::OnError onError = {});

// Hooks for authoring tools, which do nothing.
inline void SetDirty(BaseConfig&) {}
inline void ParseLocalCsvToConfigAsset(const std::string& /*localUrl*/, BaseConfig&, const OnLoadComplete& = {}) {}

/// How many places of the two lists differ.
template <class Element>
int CalculateChange(const std::vector<Element>& originalList, const std::vector<Element>& newList) {
  int changes = static_cast<int>(std::abs(std::ssize(originalList) - std::ssize(newList)));
  for (std::size_t i = 0; i < std::min(originalList.size(), newList.size()); ++i)
    changes += ToJson(originalList[i]) != ToJson(newList[i]);
  return changes;
}

/// The first row is the header. Blank rows are left out. A bad cell is logged, and the list stays as it was.
/// The log names the asset that holds the list.
template <class Element>
bool ParseCSVToConfigAsset(const Rows& rows, const std::string& assetName, std::vector<Element>& listToParse,
                           const Columns<Element>& columns) {
  std::vector<Element> parsed;
  for (std::size_t line = 1; line < rows.size(); ++line) {
    Element element{};
    bool isBlank = true;
    for (std::size_t i = 0; i < rows[0].size(); ++i) {
      const auto column = std::ranges::find(columns, KeyOfHeader(rows[0][i]), &Column<Element>::key);
      if (column == columns.end()) continue;
      const std::string cell = i < rows[line].size() ? rows[line][i] : "";
      isBlank = isBlank && Trim(cell).empty();
      try {
        column->fill(element, cell);
      } catch (const std::invalid_argument& error) {
        Log::Error("Row {}, column {}: {}", line + 1, rows[0][i], error.what());
        return false;
      }
    }
    if (!isBlank) parsed.push_back(std::move(element));
  }
  Log::Info("{} Change Count: {}", assetName, CalculateChange(listToParse, parsed));
  listToParse = std::move(parsed);
  return true;
}

/// Downloads and fills. `owner` holds the list: nothing happens once it is gone.
template <class Element>
void ParseGoogleDocToConfigAsset(const std::string& docUrl, const Object& owner, const std::string& assetName,
                                 std::vector<Element>& listToParse, const Columns<Element>& columns,
                                 const OnLoadComplete& onLoadComplete = {}) {
  DownLoadCsvEditor(docUrl, false, owner.Guard([assetName, &listToParse, columns, onLoadComplete](const Rows& rows) {
    const bool isFilled = ParseCSVToConfigAsset(rows, assetName, listToParse, columns);
    if (onLoadComplete) onLoadComplete(isFilled);
  }));
}

}  // namespace Vorn::GoogleSheetUtility
