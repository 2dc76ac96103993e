/*
 * Fixture for tests that buy things: it starts the game at a given level, clears the popups that
 * come up, and taps buttons by name with a pause after the tap.
 */
#pragma once
#include "core/events/EventController.h"
#include "core/player/DataController.h"
#include "core/player/PlayerSecret.h"
#include "core/ui/UIGroup.h"
#include "services/hub/ServiceData.h"
#include "services/hub/ServicesController.h"
#include "support/fixtures/GameTest.h"
#include "support/fixtures/Sandbox.h"

namespace Vorn {

inline std::string Product(const std::string& name) { return "com.pelto.game." + name; }

class ShopTest : public GameTest {
 protected:
  static int Count(ResourceType type = ResourceType::Gold) { return Wallet().GetResourceCount(type); }

  /// At home, with the automatic popups closed.
  void BootAt(int level) {
    // Doubled braces are fmt's escape for single ones, so level 3 gives {"level": 3}.
    options.player = fmt::format(R"({{"level": {}}})", level);
    Boot();
    ClosePopups();
  }
  /// A finished race can only be left by continuing.
  void ClosePopups() {
    // The first wait lets a popup appear before the check; closing one may bring up another, so
    // the loop goes on until neither button can be tapped.
    for (Wait(0.4); CanTap("btnClose") || CanTap("btnContinue"); Wait(0.8))
      Tap(CanTap("btnClose") ? "btnClose" : "btnContinue");
  }
  void TapAndWait(const std::string& name) {
    Tap(name);
    Wait(0.5);
  }
  void OpenShop() { TapAndWait("btnGold"); }
  void TapRestore() {
    TapAndWait("m_BtnSetting");
    TapAndWait("m_BtnRestore");
  }
  /// As a reinstall does: the store's own ledger stays.
  void WipeGameData() {
    Quit();
    for (const auto& file : std::filesystem::directory_iterator(options.data))
      if (file.path().filename().string().starts_with("preferences")) std::filesystem::remove(file);
  }
  void LogEverything() { Log::SetFilter(Log::Filter::Everything); }
};

}  // namespace Vorn
