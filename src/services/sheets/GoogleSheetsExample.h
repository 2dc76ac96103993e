#pragma once
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "services/sheets/GoogleSheetsManager.h"

namespace Vorn {

/// A pattern to copy: loads a tab with the columns "Name" and "Value", and logs it.
class GoogleSheetsExample : public Component {
 public:
  std::string spreadsheetId = "YOUR_SPREADSHEET_ID", sheetGid = "0";

  void Start() override { GoogleSheetsManager::LoadSheet(spreadsheetId, sheetGid, OnDataLoaded, false); }
  void ReloadData() {
    GoogleSheetsManager::ClearCache(spreadsheetId, sheetGid);
    Start();
  }

 private:
  static void OnDataLoaded(const GoogleSheetsManager::Sheet& sheet) {
    if (sheet.empty()) return Log::Warning("Không có dữ liệu được tải");
    Log::Info("Đã tải {} dòng dữ liệu", sheet.size());
    for (const auto& row : sheet)
      Log::Info("Name: {}, Value: {}", GoogleSheetsManager::GetString(row, "Name"),
                GoogleSheetsManager::GetInt(row, "Value"));
  }
};

}  // namespace Vorn
