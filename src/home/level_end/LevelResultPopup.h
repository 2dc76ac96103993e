#pragma once
#include "core/ui/BasePopup.h"
#include "core/ui/IBottomUIEvent.h"
#include "core/ui/widgets/UIModeChange.h"
#include "home/popups/OneChoice.h"

namespace Vorn {

/// What the won and the lost popup share: the level's number and look, and the place for a live event's strip.
class LevelResultPopup : public BasePopup {
 public:
  /// 1000 by 340, under the panel. The strips' controllers put them here.
  Node* bottom = nullptr;

  /// Of all the strips added, the one with the lowest priority shows.
  void AddBottomUIEvent(IBottomUIEvent& strip) { m_BottomUIEvents.Add(strip); }

 protected:
  /// Returns the panel.
  Node& BuildResultFrame(const kit::Tone& tone, bool hasCloseButton);
  void ShowResult(int level);
  void SetBanner(bool isOn);
  /// Runs `next` after an interstitial, or at once when none is due.
  void AfterInterstitial(const std::string& position, Action next);
  /// Behind the loading screen; `then` runs right after the event is raised.
  static void GoHome(Action then = {});

  OneChoice m_Choice;

 private:
  Label* m_TextLevel = nullptr;
  UIModeChange* m_ModeChange = nullptr;
  BottomUIEvents m_BottomUIEvents;
};

}  // namespace Vorn
