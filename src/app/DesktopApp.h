#pragma once
#include "engine/base/Object.h"

namespace CLI {
class App;
}

namespace Vorn {

/// One of the programs that run in a window.
struct DesktopApp {
  const char* name;
  const char* description;
  bool isEditor = false;
  /// Loads the first scene.
  Action start;
  std::function<void(CLI::App&)> addOptions;

  /// Returns the exit code. Whatever goes wrong is one line on standard error.
  int Run(int argc, char** argv) const;
};

}  // namespace Vorn
