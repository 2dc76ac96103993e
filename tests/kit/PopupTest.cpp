/*
 * Builds a sample popup from the kit's drawn parts and follows it through its life: it opens with
 * a bounce, counts a tap on its button, and ignores input while it closes.
 */
#include "core/ui/UIGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "kit/Gauges.h"
#include "kit/Icons.h"
#include "kit/Symbols.h"
#include "support/fixtures/GameTest.h"

namespace Vorn {

class KitPopup : public BasePopup {
 public:
  int taps = 0;
  void Build() {
    Node& panel = *BuildFrame({"Kit", kit::Red, 1100}).panel;
    AddImage(panel, "Rays", At({0, 230}, {620, 620}),
             kit::Layers({kit::Sunburst(kit::Gold.bottom), kit::Sparkles(kit::Gold.bottom)}));
    AddImage(panel, "Clock", At({0, 270}, {250, 250}), kit::AlarmClock());
    AddLabel(panel, "Bonus", At({0, 80}, {600, 130}), "+20s 🪙 12:45", kit::Outlined(110, kit::Green));
    Node& well = AddImage(panel, "Well", At({0, -90}, {780, 150}), kit::Well());
    // The row places its children, which is why the icons below are given a size but no position.
    well.Add<LayoutGroup>(Axis::Horizontal, 4);
    for (const Sprite& icon :
         {kit::CoinPile(3), kit::EndlessHeart(), kit::NoAds(), kit::Chest(kit::Purple), kit::Chest(kit::Blue, true),
          kit::Ticked(), kit::GearSign(kit::Blue), kit::ReplaySign(kit::Blue)})
      AddImage(well, "Icon", At({}, {90, 90}), icon);
    // The fill is a fraction, so 0.6 of the 480 wide bar is 288.
    kit::AddBar(panel, "Bar", At({-150, -220}, {480, 50})).fillAmount = 0.6f;
    kit::AddTimer(panel, "Timer", {270, -220}).text = "2d 14h";
    SetEvent(&kit::AddButton(panel, "btnContinue", At({0, -380}, {740, 180}), kit::Green, "Continue"),
             [this] { ++taps; });
  }
};

using Kit = GameTest;

TEST_F(Kit, APopupOpensAnimatesTakesATapAndIsDeafWhileItCloses) {
  Boot();
  auto& popup = UI().ShowPopup<KitPopup>();
  // The scale starts at 0.5, is past 1 after 0.2 seconds and rests at exactly 1 by 0.3.
  EXPECT_FLOAT_EQ(popup.mainPanel->scale.x, 0.5f);
  Wait(0.2);
  EXPECT_GT(popup.mainPanel->scale.x, 1) << "it overshoots";
  Wait(0.1);
  EXPECT_FLOAT_EQ(popup.mainPanel->scale.x, 1);

  Tap("Continue");
  EXPECT_EQ(popup.taps, 1);
  Tap("btnClose");
  // Closing takes time: the node stays active while it animates, yet its button must already be
  // out of reach, or a late tap could still count.
  EXPECT_TRUE(popup.GetNode().IsActiveSelf());
  EXPECT_FALSE(CanTap("btnContinue"));
  Wait(0.3);
  EXPECT_FALSE(popup.GetNode().IsActiveSelf());
}

}  // namespace Vorn
