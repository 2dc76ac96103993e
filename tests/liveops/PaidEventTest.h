#pragma once
#include "core/player/PlayerSecret.h"
#include "services/hub/ServiceData.h"
#include "services/hub/ServicesController.h"
#include "support/fixtures/GameTest.h"
#include "support/fixtures/LevelPlay.h"
#include "support/fixtures/Sandbox.h"

namespace Vorn {

/// For the live events and the sales. Their tests unlock them early, where no other event takes part.
class PaidEventTest : public GameTest {
 protected:
  void BootAt(int level) {
    options.player = fmt::format(R"({{"level": {}, "ratedApp": true}})", level);
    Boot();
    Services().Record().isNoAds = true;
    LevelPlay::UseEverywhere(LevelPlay::SimpleLevel());
    Wait(1);
  }
  void Restart() {
    Kill();
    Boot();
    Wait(2);
  }
  void TapWhenReady(const std::string& name) {
    WaitUntil([&] { return CanTap(name); });
    Tap(name);
    Wait(0.5);
  }
  /// From home to the won popup.
  void WinLevel() {
    TapWhenReady("m_BtnPlay");
    LevelPlay::WinSimpleLevel(*this);
    WaitForScreen("PopupLevelWin");
  }
  void GoHomeFromWin() {
    TapWhenReady("btnNext");
    WaitUntil([&] { return Scenes::Find("Main") && !IsShowing("ScreenLoading"); });
    Wait(0.5);
  }
  /// Pays in the store's dialog and dies that many frames later.
  void PayAndDie(int frames) {
    Tap("sandboxBuy");
    Frames(frames);
    Restart();
  }
  /// Closes whatever the home queue opens, the top one first, and lists it.
  std::vector<std::string> WalkTheQueue() {
    static const std::vector<std::string> Popups{
        "FakeLeaderBoardCongratReward", "PopupClaimEndPass", "PopupStreakLadder", "PopupMagicStreak",
        "PopupBaseUserSegment",         "PiggyBankPopup",    "PopupNoAds"};
    std::vector<std::string> shown;
    for (;;) {
      Wait(1.5);
      const std::vector<std::string> screens = Screens();
      const auto showing = std::ranges::find_if(screens | std::views::reverse, [&](const std::string& screen) {
        return std::ranges::count(Popups, screen) > 0;
      });
      if (showing == screens.rend()) return shown;
      shown.push_back(*showing);
      if (*showing == "PopupStreakLadder" || *showing == "PopupClaimEndPass") TapWhenReady("tapToClaim");
      if (*showing == "PopupMagicStreak" && !CanTap("btnClose")) TapWhenReady("btnContinue");
      if (*showing == "PopupClaimEndPass") continue;
      TapWhenReady(*showing == "FakeLeaderBoardCongratReward" ? "m_BtnClaim" : "btnClose");
    }
  }
  static int Gold() { return Wallet().GetResourceCount(ResourceType::Gold); }
};

}  // namespace Vorn
