/*
 * Lays out the won popup and draws its art: the order of three cups, the "Perfect!" word, the
 * reward row and the two buttons. Build only creates and places the nodes; Start fills in the
 * amounts, and Present plays the word's clip.
 */
#include "engine/ui/LayoutGroup.h"
#include "home/level_end/PopupLevelWin.h"
#include "home/popups/PopupArt.h"
#include "kit/Icons.h"
#include "kit/Text.h"
#include "liveops/piggy_bank/PiggyBankEndGame.h"

namespace Vorn {
namespace {
void PaintOrder(Painter& painter, const Rect& rect) {
  const auto scope = painter.Fit(rect, {250, 250});
  // The card is painted first, so the cups stand in front of it. The side cups' inner edges lie at
  // 92 and the middle cup's at 89, which leaves a gap of 3 units on each side.
  kit::Card(kit::Blue)(painter, Rect::Around({0, -135}, {500, 84}));
  kit::JuiceCup(kit::Red, "🍓")(painter, Rect::Around({-162, -20}, {140, 224}));
  kit::JuiceCup(kit::Green, "🥝")(painter, Rect::Around({162, -20}, {140, 224}));
  kit::JuiceCup(kit::Orange, "🍊")(painter, Rect::Around({0, 8}, {178, 286}));
}

RigData Perfect() {
  const auto build = [](Node& root) {
    kit::AddText(root, "Word", At({}, {900, 200}), "Perfect!", {150, kit::Gold.top, kit::Purple.edge});
  };
  // The tilt is gone at 0.6 s while the scale still springs until 0.9 s. Both tracks find their
  // node by the name "Word", so it must match the one given in `build`.
  const RigClip pop{0.9f,
                    {{"Word", Channel::Scale, {{0.1f, 0}, {0.9f, 1, Ease::OutElastic}}},
                     {"Word", Channel::Turn, {{0.1f, -14}, {0.6f, 0, Ease::OutBack}}}}};
  // Present plays this clip by the name "animation".
  return {build, {{"animation", pop}}};
}
}  // namespace

void PopupLevelWin::Build() {
  Node& panel = BuildResultFrame(kit::Blue, false);
  blackPanel->Get<Image>()->sprite = kit::Backdrop({kit::Purple.lip, Hex(0x272A66)}, {0.5f, 0.74f});
  animPerfect = &AddRig(panel, "animPerfect", At({0, 205}, {}, Anchor::Top), Perfect());
  AddSpotlight(panel, {0, 205}, 250, PaintOrder);

  rewardRow = &panel.AddChild("rewardRow", At({0, -90}, {kit::PopupFrame::ContentWidth, 170}));
  rewardRow->Add<LayoutGroup>(Axis::Horizontal, 20);
  // The well has no position of its own because the row's layout group sets it.
  Node& well = AddImage(*rewardRow, "Gold", At({}, {440, 170}), kit::Well());
  AddImage(well, "Coins", At({-100, -2}, {150, 130}), kit::CoinPile(2));
  textGold = &kit::AddText(well, "textGold", At({88, -2}, {210, 120}), "", kit::Amount(100));
  piggyBankEndGame = &rewardRow->Instantiate<PiggyBankEndGame>();

  btnGetX2 = &kit::AddButton(panel, "btnGetX2", At({-200, -316}, {380, 190}), kit::Gold, "🎬 Get x2");
  // The caption moves to the upper half to make room for the coin and the amount: it spans 9 to 79
  // in height, and the amount below it spans -63 to 7.
  Label& caption = kit::CaptionOf(*btnGetX2);
  caption.style.Edit()->size = 54;
  caption.GetNode().Place(At({0, 44}, {330, 70}));
  AddImage(*btnGetX2, "Coin", At({-52, -28}, {60, 60}), kit::Coin());
  textGoldX2 =
      &kit::AddText(*btnGetX2, "textGoldX2", At({64, -28}, {150, 70}), "", kit::Amount(58).Aligned(Align::Left));
  // At 380 wide and 200 off the centre, the two buttons leave 20 units between them.
  btnNext = &kit::AddButton(panel, "btnNext", At({200, -316}, {380, 190}), kit::Green, "Next");
}

}  // namespace Vorn
