/*
 * Sets up the one module root of a run and keeps what it finds in run-wide storage, from where the
 * static accessors read it. Awake has to run before the accessors are of use.
 */
#include "core/events/ModuleController.h"

#include "engine/Engine.h"
#include "engine/Host.h"
#include "engine/base/RunStatic.h"
#include "engine/scene/Scenes.h"
#include "platform/Preferences.h"
#include "services/sheets/GoogleSheetToCSV.h"
#include "tools/console/CheatCode.h"

namespace Vorn {

namespace {
struct Found {
  Ref<CheatCode> cheatCode;
  Ref<GoogleSheetToCSV> googleSheetToCsv;
};
}  // namespace

ModuleController* ModuleController::Instance() { return RunStatic<Ref<ModuleController>>(); }

// Dereferences the stored reference, so the root needs a console among its children; the sheet
// loader below is handed out as a pointer and may be null.
CheatCode& ModuleController::cheatCode() { return *RunStatic<Found>().cheatCode; }
GoogleSheetToCSV* ModuleController::googleSheetToCsv() { return RunStatic<Found>().googleSheetToCsv; }

void ModuleController::ApplyLogFilter() {
  const bool showsAll = Host().preferences->GetInt(LOG_ENABLED_KEY) == 1 || ThisDevice().isEditor;
  Log::SetFilter(showsAll ? Log::Filter::Everything : Log::Filter::WarningsAndErrors);
}

void ModuleController::Awake() {
  // A second root, such as one from a scene loaded again, removes itself before it touches the
  // shared state.
  if (Instance()) return GetNode().Destroy();
  // Must come before the lookups below, because Module searches under Instance() and gives null
  // without it.
  RunStatic<Ref<ModuleController>>() = this;
  RunStatic<Found>() = {Module<CheatCode>(), Module<GoogleSheetToCSV>()};
  Scenes::KeepAcrossLoads(*this);
  Engine::Current().targetFrameRate = 60;
  ApplyLogFilter();
}

}  // namespace Vorn
