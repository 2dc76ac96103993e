/*
 * Packs the spreadsheet's address, the proxy token and the wanted answer format into a JSON body
 * for one fixed proxy route; sending it is the caller's part.
 */
#include "tools/sheets/SheetRequestHelper.h"

#include <BuildSettings.h>

#include "engine/json/NamedValuesJson.h"

namespace Vorn::SheetRequestHelper {

HttpRequest GetWebRequestCsvFromAuthUrl(const std::string& url) {
  const NamedValues body{
      {"token", std::string(BuildSettings::SHEET_PROXY_TOKEN)}, {"sheetUrl", url}, {"format", "jsonarray"}};
  return {.url = std::string(BuildSettings::SHEET_PROXY_HOST) + "/google-middle-man",
          .body = HttpRequest::Json{ToJson(NamedValuesJson{body})}};
}

}  // namespace Vorn::SheetRequestHelper
