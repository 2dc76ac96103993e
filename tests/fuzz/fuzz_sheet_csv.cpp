// A published sheet's CSV, as the sheets manager and the console's allow-list read it.
#include "FuzzInput.h"
#include "services/sheets/GoogleSheetToCSV.h"
#include "services/sheets/GoogleSheetsManager.h"
#include "tools/console/IdfaOnlineForCheatCode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Vorn;
  const std::string text = Fuzz::Text(data, size);
  GoogleSheetsManager::ParseCsvData(text);
  IdfaOnlineForCheatCode::GetAllIdfaFromCsv(text);
  GoogleSheetToCSV::ParseCSV(text, true);
  return 0;
}
