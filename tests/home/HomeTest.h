#pragma once
#include "core/events/EventController.h"
#include "core/player/PlayerSecret.h"
#include "core/ui/UIGroup.h"
#include "support/fixtures/GameTest.h"

namespace Vorn {

class HomeTest : public GameTest {
 protected:
  static int Gold() { return Wallet().GetResourceCount(ResourceType::Gold); }
  static int Lives() { return Wallet().GetResourceCount(ResourceType::Live); }

  /// The number of times that the event is raised from now on.
  const int& CountOf(std::string_view event) {
    int& count = m_Counts[event];
    OnEvent(m_Listener, event, [&count] { ++count; });
    return count;
  }
  /// Taps a button and waits for the popup that it opens.
  void Open(const std::string& button, const std::string& popup) {
    Tap(button);
    WaitForScreen(popup);
  }
  /// Taps a button and waits for its popup to have shrunk away.
  void CloseWith(const std::string& button) {
    Tap(button);
    Wait(0.4);
  }
  void WaitForHome() { WaitForScreen("ScreenMainSmoothSwitchTab"); }

 private:
  Object m_Listener;
  std::map<std::string_view, int> m_Counts;
};

}  // namespace Vorn
