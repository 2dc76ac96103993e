/*
 * Builds the piggy bank popup: a showcase on top, the gauge under it, then the text and the
 * buttons. Show later animates the groups collected in m_OpenEffects, and LoadInfo fills the
 * labels and chooses what is visible. The gauge's marks are placed from the thresholds while
 * building, so the controller must have its config by then.
 */
#include "engine/tween/Motion.h"
#include "kit/Gauges.h"
#include "kit/Icons.h"
#include "kit/Text.h"
#include "liveops/piggy_bank/PiggyBankController.h"
#include "liveops/piggy_bank/PiggyBankPopup.h"
#include "monetization/shop/PackUI.h"

namespace Vorn {
using namespace kit;
namespace {
constexpr float BarWidth = 620;

// A triangle in the bubble's edge colour, which joins the bubble to the handle.
void PaintFoot(Painter& painter, const Rect& rect) {
  painter.Polygon({rect.At({0, 1}), rect.At({0.5f, 0}), rect.At({1, 1})}, Pink.edge);
}
}  // namespace

void PiggyBankPopup::Build() {
  BuildFrame({"Piggy Bank", Pink, 1300});
  BuildShowcase();
  BuildGauge();
  m_TxtContent = &kit::AddText(*mainPanel, "txtContent", TopBand(180, 865, 90), "", Ink(44).Wrapped());

  // Both buttons use this one placement, which works because LoadInfo offers a level only when the
  // bank cannot be bought.
  const Placement button = At({0, 155}, {620, 164}, Anchor::Bottom);
  m_BtnAction = &AddButton(*mainPanel, "btnAction", button, Green, "");
  m_TxtButtonAction = &CaptionOf(*m_BtnAction);
  m_PurchaseButton =
      &mainPanel->Instantiate<PiggyBankPackUI>(PiggyBankController::Instance()->Config().bundleId, button).GetNode();
}

void PiggyBankPopup::BuildShowcase() {
  const Sprite stage = Layers({Solid(Purple.edge, 44), [](Painter& painter, const Rect& rect) {
                                 painter.Box(rect.Inset(5), {Purple.lip, Purple.top}, 40);
                                 painter.Ellipse(rect.Inset(50, 16, 50, 350), Purple.edge.Alpha(0.35f));
                               }});
  Node& showcase = AddImage(*mainPanel, "Showcase", TopBand(430, 110, 70), stage);
  AddImage(showcase, "Rays", Stretch(6), Layers({Sunburst(White.Alpha(0.7f)), Sparkles()}));
  m_LightEffect = &AddImage(showcase, "lightEffect", At({0, -30}, {560, 560}), Sunburst(Gold.top, 10)).GetNode();

  Node& pig = showcase.AddChild("Pig", At({0, -60}, {260, 260}));
  // The bobbing runs on the face, while the opening animation scales its parent, so the two do not
  // touch the same node.
  Tweens::MoveAxis(AddImage(pig, "Face", Stretch(), Emoji("🐷")), 1, 12, 0.9f)
      .SetEase(Ease::InOutSine)
      .SetLoops(Forever, LoopType::Yoyo);
  Node& piles = showcase.AddChild("Piles", At({0, -105}, {}));
  Node& coins = showcase.AddChild("Coins", At({0, 130}, {}));
  AddImage(coins, "Coin", At({0, 10}, {92, 92}), Coin());
  for (const float side : {-1.f, 1.f}) {
    AddImage(piles, "Pile", At({245 * side, 0}, {210, 170}), CoinPile(3));
    AddImage(coins, "Coin", At({130 * side, -10}, {62, 62}), Coin());
  }
  // The order here is the order in which Show pops them in: the pig, the piles, then the coins.
  m_OpenEffects = {&pig, &piles, &coins};
  m_TxtCollect = &kit::AddText(showcase, "txtCollect", At({0, 4}, {600, 64}, Anchor::Bottom), "Ready to collect!",
                               Outlined(46, Purple));
}

void PiggyBankPopup::BuildGauge() {
  const PiggyBankController& bank = *PiggyBankController::Instance();
  Node& well = AddImage(*mainPanel, "Gauge", TopBand(280, 570, 70), Well());
  Image& fill = AddBar(well, "sliderAccumulate", At({0, -30}, {BarWidth, 60}), Gold, Brown);
  // AddBar returns the fill. The slider goes on its parent, so that the handle and the marks are
  // measured against the whole bar and not the filled part.
  Node& bar = *fill.GetNode().Parent();
  m_SliderAccumulate = &bar.Add<Slider>();
  // The gauge is for display, and the player must not be able to drag it.
  m_SliderAccumulate->interactable = false;
  m_SliderAccumulate->fill = &fill;
  m_SliderAccumulate->handle = &bar.AddChild("Handle");
  // The foot hangs on the handle and not on the bubble, so it keeps pointing at the true amount
  // when the bubble leans aside. It reaches up to 42 + 13 = 55, just where the bubble's lower edge
  // lies at 100 - 45.
  AddImage(*m_SliderAccumulate->handle, "Foot", At({0, 42}, {44, 26}), PaintFoot);
  Node& bubble = AddImage(*m_SliderAccumulate->handle, "Bubble", At({0, 100}, {220, 90}), Face(Pink)).GetNode();
  m_Bubble = &bubble;
  AddImage(bubble, "Coin", At({44, 4}, {50, 50}, Anchor::Left), Coin());
  m_TxtGoldAccumulate = &kit::AddText(bubble, "txtGoldAccumulate", Stretch(72, 10, 14, 0), "", Outlined(50, Pink));

  // Puts a number under the bar at a share of its width. The "0" is final for the "Empty" mark,
  // while LoadInfo overwrites the other two.
  const auto addMark = [&](const char* name, float share) -> Label& {
    return kit::AddText(bar, name, At({0, -70}, {150, 50}, {share, 0.5f}), "0", Ink(38));
  };
  // With thresholds of 600 and 1000 the share is 0.6, which is 372 along the bar's 620.
  const Vec2 threshold{bank.ShareOfCap(bank.GoldRequired1()), 0.5f};
  addMark("Empty", 0);
  m_TxtGoldRequire1 = &addMark("txtGoldRequire1", threshold.x);
  m_TxtGoldRequire2 = &addMark("txtGoldRequire2", 1);
  const auto medal = [](Sprite icon) { return Layers({Pill(White, Brown), Scaled(std::move(icon), 0.66f)}); };
  Node& lock = AddImage(bar, "Threshold", At({}, {76, 76}, threshold), medal(Emoji("🔒")));
  // The negative inset makes the tick 4 larger on each side than the lock, 84 against 76, so that
  // it covers the lock once the bank can be bought.
  m_Reached = &AddImage(lock, "Reached", Stretch(-4), Ticked()).GetNode();
  AddImage(bar, "Cap", At({-8, 0}, {80, 80}, Anchor::Right), medal(Emoji("💰")));
}

}  // namespace Vorn
