// The spreadsheet service's answer: rows of cells as JSON.
#include "FuzzInput.h"
#include "core/storage/JsonService.h"
#include "services/analytics/AdjustAnalyticEventConfig.h"
#include "services/sheets/GoogleSheetToCSV.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Vorn;
  HttpResponse reply{.status = 200, .text = Fuzz::Text(data, size)};
  // A runtime_error is an accepted refusal of the text; another kind of exception would escape and
  // end the run.
  try {
    GoogleSheetToCSV::RowsOf(reply);
  } catch (const std::runtime_error&) {
  }
  // Outside the try, so an exception from this read ends the run too.
  IJsonService().FromJson<AdjustAnalyticEventConfig::Sheet>(reply.text);
  return 0;
}
