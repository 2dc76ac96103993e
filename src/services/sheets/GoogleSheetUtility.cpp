/*
 * Turns cell texts into field values and headers into column keys, and starts downloads for
 * authoring. The number overloads throw std::invalid_argument on a bad cell, which
 * ParseCSVToConfigAsset catches to log the place and leave its list alone.
 */
#include "services/sheets/GoogleSheetUtility.h"

#include "core/events/ModuleController.h"
#include "core/text/StringHelper.h"
#include "engine/Host.h"

namespace Vorn::GoogleSheetUtility {
namespace {
template <class T>
T NumberIn(const std::string& cell) {
  // A blank cell is zero, not an error.
  const auto number = Trim(cell).empty() ? T{} : ParseNumber<T>(cell);
  if (!number) throw std::invalid_argument("\"" + cell + "\" is not a number of the right kind");
  return *number;
}
}  // namespace

void SetFieldValue(int& field, const std::string& cell) { field = NumberIn<int>(cell); }
void SetFieldValue(float& field, const std::string& cell) { field = NumberIn<float>(cell); }

void SetFieldValue(bool& field, const std::string& cell) {
  const std::string word = ToLower(Trim(cell));
  // Any word but these, in whatever case, is true.
  field = !word.empty() && word != "false" && word != "no" && word != "0";
}

std::string KeyOfHeader(const std::string& header) {
  // Inner spaces go too, while a Column's key is only lowercased, so a field name given there must
  // have no spaces.
  return ToLower(Trim(ReplaceAll(StringHelper::RemoveBetweenParenthesis(header), " ", "")));
}

void DownLoadCsvEditor(const std::string& url, bool skipFirstLine, GoogleSheetToCSV::OnComplete onComplete,
                       GoogleSheetToCSV::OnError onError) {
  auto* loader = ModuleController::googleSheetToCsv();
  // A missing loader is reported in the same way as running outside the editor.
  if (ThisDevice().isEditor && loader)
    return loader->DownLoadCsv(url, skipFirstLine, std::move(onComplete), std::move(onError));
  const std::string error = "DownLoadCsvEditor must be used inside the editor";
  Log::Error("{}", error);
  if (onError) onError(error);
}

}  // namespace Vorn::GoogleSheetUtility
