/*
 * Lays out the lives popup and stores the labels and buttons that its other methods fill and wire,
 * so Build has to come before Start and Show.
 */
#include "home/popups/PopupArt.h"
#include "home/popups/PopupMoreLive.h"
#include "kit/Gauges.h"
#include "kit/Icons.h"
#include "kit/Text.h"
#include "monetization/shop/UIIapScroller.h"

namespace Vorn {

void PopupMoreLive::Build() {
  Node& panel = *BuildFrame({"More Lives", kit::Pink, 1080, 200}).panel;
  Node& heart = AddSpotlight(panel, {0, 265}, 260, kit::Heart());
  // The count is a child of the picture, so it moves along with the heart.
  m_TxtLife = &kit::AddText(heart, "m_TxtLife", Stretch(50, 60, 50, 40), "", kit::Outlined(130, kit::Red));
  kit::AddText(panel, "NextLife", At({-160, 50}, {320, 70}), "Next life in", kit::Ink(48));
  m_TxtTime = &kit::AddTag(panel, "m_TxtTime", At({180, 50}, {290, 78}), kit::AlarmClock());

  m_BtnRefill = &kit::AddButton(panel, "m_BtnRefill", At({0, -130}, {740, 180}), kit::Green, "Refill");
  // The right inset leaves room for the price. On a button 740 wide the caption ends at 410, and
  // the price, 270 wide and centred 195 right of the middle, begins at 430.
  kit::CaptionOf(*m_BtnRefill).GetNode().Place(Stretch(40, 22, 330, 0));
  Node& price =
      AddImage(*m_BtnRefill, "Price", At({195, 9}, {270, 100}), Solid(kit::Green.edge.Alpha(0.45f), Painter::Round));
  AddImage(price, "Coin", At({54, 0}, {80, 80}, Anchor::Left), kit::Coin());
  m_TxtRefillPrice =
      &kit::AddText(price, "m_TxtRefillPrice", Stretch(100, 0, 20, 0), "", kit::Outlined(64, kit::Green));
  m_BtnWatchAd = &kit::AddButton(panel, "m_BtnWatchAd", At({0, -345}, {740, 170}), kit::Gold, "🎬 Free +1 ❤️");
  panel.Instantiate<UIIapScroller>();
}

}  // namespace Vorn
