/*
 * Holds the steps that the result popups share: build the frame once, fill it for a level at each
 * show, and leave through an ad or the loading screen. BuildResultFrame must run before
 * ShowResult, which writes through the title and mode pointers it stores.
 */
#include "home/level_end/LevelResultPopup.h"

#include "core/base/Locator.h"
#include "core/config/GameConfig.h"
#include "core/events/EventController.h"
#include "core/ui/UIGroup.h"
#include "home/level_end/HardLook.h"
#include "home/loading/ScreenLoading.h"
#include "services/hub/ServicesController.h"

namespace Vorn {

Node& LevelResultPopup::BuildResultFrame(const kit::Tone& tone, bool hasCloseButton) {
  // The title starts empty because ShowResult writes the level number into it.
  const kit::PopupFrame frame = BuildFrame({"", tone, 1000, 68, hasCloseButton});
  m_TextLevel = frame.title;
  m_ModeChange = &AddHardLook(frame, tone);
  bottom = &mainPanel->AddChild("bottom", At({0, -270}, {1000, 340}, Anchor::Bottom));
  return *mainPanel;
}

void LevelResultPopup::ShowResult(int level) {
  // The popup can be shown again, so the choice taken last time is cleared before the buttons come
  // back.
  m_Choice.Reset();
  m_TextLevel->text = fmt::format("Level {}", level);
  m_ModeChange->SetUI(Config().IsHardLevel(level));
  SetBanner(false);
  BasePopup::Show();
}

void LevelResultPopup::SetBanner(bool isOn) { UI().SafeActiveAds(isOn); }

void LevelResultPopup::AfterInterstitial(const std::string& position, Action next) {
  // Guard ties `next` to this popup, since the ad may end much later than the call.
  Services().ShowFullAdsWithCondition(ShowFullAdsCondition(), Guard(std::move(next)), {}, position);
}

void LevelResultPopup::GoHome(Action then) {
  Locator::Service::ScreenLoading()->ShowLoading(
      0.5f,
      [then = std::move(then)] {
        EventController::RaiseEvent(EventList::GamePlay::GO_HOME);
        if (then) then();
      },
      0);
}

}  // namespace Vorn
