/*
 * Runs popups, an additive scene's screen, show and hide effects, and toasts through simulated
 * time, checking what holds midway as well as at the end. The fixture locates a UIGroup before
 * each test body, and the tests that need a canvas or an additive group add their own.
 */
#include "board/GamePlayGroup.h"
#include "core/ui/EffectUI.h"
#include "core/ui/Toast.h"
#include "core/ui/UIGroup.h"
#include "support/fixtures/GameTest.h"

namespace Vorn {

struct LowerPopup : BasePopup {
  void Build() { BuildFrame({"Popup"}); }
};
// Derives from LowerPopup, yet asking for a LowerPopup must still give a popup of its own when an
// UpperPopup already exists.
struct UpperPopup : LowerPopup {};

namespace {
class ScreenStack : public EngineTest {
 protected:
  ScreenStack() { NewNode().Instantiate<UIGroup>().LocateGroup(); }
};

TEST_F(ScreenStack, FocusGoesToTheNewestAndReturnsWhenItHasClosed) {
  EXPECT_FALSE(UI().TryGetScreen<LowerPopup>());
  // Upper is fetched before lower is shown, so the list expected below follows the order of
  // showing, not of fetching.
  UI().GetPopup<UpperPopup>();
  auto& lower = UI().ShowPopup<LowerPopup>();
  auto& upper = UI().ShowPopup<UpperPopup>();
  EXPECT_THAT(Screens(), ElementsAre("LowerPopup", "UpperPopup"));
  EXPECT_EQ(upper.ShowOrder(), lower.ShowOrder() + 1);
  EXPECT_FALSE(lower.IsFocus());

  upper.Hide();
  Wait(0.2);
  EXPECT_FALSE(lower.IsFocus());
  Wait(0.1);
  EXPECT_TRUE(lower.IsFocus());
  EXPECT_EQ(GamePlay().GameState(), &lower);
  EXPECT_TRUE(UI().hasPopupShowed);
  Tap("btnClose");
  Wait(0.3);
  EXPECT_FALSE(UI().hasPopupShowed);
}

TEST_F(ScreenStack, AScreenOfAnUnloadedSceneIsAbsent) {
  Node& scene = NewNode().Instantiate<AdditiveUIGroup>();
  auto& screen = scene.AddChild("screen").Add<ScreenUI>();
  screen.SetActive(false);
  UI().LocateAdditiveGroup();
  screen.Show();
  EXPECT_EQ(GamePlay().GameState(), &screen);
  scene.Destroy();
  Frames();
  EXPECT_FALSE(GamePlay().GameState());
  EXPECT_FALSE(Pool::Find<ScreenUI>());
  EXPECT_THAT(UI().AllScreen(), IsEmpty());
}

TEST_F(ScreenStack, AShowDuringAHideEndsVisible) {
  using enum EffectUI::EffectType;
  for (const auto show : {INSTANTLY, GROUP_CANVAS_FADE, SLIDE_RIGHT_LEFT}) {
    for (const auto hide : {GROUP_CANVAS_FADE, SLIDE_RIGHT_LEFT}) {
      Node& node = NewCanvas().AddChild("screen", Stretch());
      node.Add<EffectUI>(EffectUI::ActionType::SHOW, show).time = 0.1f;
      node.Add<EffectUI>(EffectUI::ActionType::HIDE, hide);
      EffectUI::DoShowHide(node, false);
      Wait(0.1);
      // The show starts 0.1 seconds after the hide. A hide left to finish would switch the node
      // off or leave it faded or displaced.
      EffectUI::DoShowHide(node, true);
      Wait(1);
      EXPECT_TRUE(node.IsActiveSelf());
      EXPECT_EQ(node.GetOrAdd<CanvasGroup>().alpha, 1);
      EXPECT_EQ(node.position.x, 0);
    }
  }
}

TEST_F(ScreenStack, AToastAskedTwiceShowsOnce) {
  auto& toasts = NewCanvas().Instantiate<ToastGroup>();
  toasts.LocateGroup();
  // The second request comes at 0.6 seconds, with the toast still up. By 1.2 seconds the text is
  // gone, so that request neither queued another toast nor prolonged the first.
  for (const bool isStillShowing : {true, false}) {
    toasts.Notify().ShowAdsNotReady();
    Wait(0.6);
    EXPECT_EQ(Texts() == std::vector<std::string>{"The ads is not ready"}, isStillShowing);
  }
}
}  // namespace
}  // namespace Vorn
