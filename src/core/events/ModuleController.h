#pragma once
#include "engine/scene/Node.h"

namespace Vorn {

class CheatCode;
class GoogleSheetToCSV;

/// The root of the modules that last for the run: the console, the sheet loader and the notifications.
class ModuleController : public Component {
 public:
  /// The stored log switch: 1 shows everything.
  static constexpr const char* LOG_ENABLED_KEY = "LOG_ENABLED";

  static ModuleController* Instance();
  /// The module of that type under the root, even one that is switched off; null when there is none.
  template <class T>
  static T* Module() {
    return Instance() ? Instance()->GetNode().GetInChildren<T>(Search::IncludeInactive) : nullptr;
  }
  /// The console and the sheet loader, as the root found them among its children when it woke.
  static CheatCode& cheatCode();
  static GoogleSheetToCSV* googleSheetToCsv();
  static void ApplyLogFilter();

  void Awake() override;
};

}  // namespace Vorn
