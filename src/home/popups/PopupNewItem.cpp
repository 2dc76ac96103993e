/*
 * Fills a full-screen announcement and holds back the closing tap until its prompt has popped in.
 * Build makes the parts empty, Show gives them their content and starts the delay, and the end of
 * the prompt's tween switches the close button on.
 */
#include "home/popups/PopupNewItem.h"

#include "engine/tween/Motion.h"
#include "home/popups/PopupArt.h"
#include "kit/Text.h"

namespace Vorn {
namespace {
Sprite TitleSprite(std::string words, const kit::Tone& tone) {
  // The words and the tone are captured by value, since the painter can run after this function
  // has returned.
  return kit::Layers({kit::Ribbon(tone), [words = std::move(words), tone](Painter& painter, const Rect& rect) {
                        painter.Text(words, rect.Inset(40, 22, 40, 0), kit::Outlined(88, tone));
                      }});
}
}  // namespace

void PopupNewItem::Build() {
  blackPanel = &kit::AddDimmer(*this);
  mainPanel = &GetNode().AddChild("mainPanel", Stretch());
  // Between the level's top bar and the hint above its helpers, on the shortest screen.
  AddImage(*mainPanel, "Rays", At({0, 220}, {1200, 1200}), kit::Sunburst(kit::Gold.bottom));
  Node& plate =
      AddImage(*mainPanel, "Plate", At({0, 220}, {580, 580}), kit::Pill({White, kit::Sand}, kit::Gold.bottom, 14));
  imgIcon = &AddSpotlight(plate, {}, 360, {});
  imgTitle = &AddImage(*mainPanel, "imgTitle", At({0, 650}, {760, 180}), {});
  Node& card = AddImage(*mainPanel, "Card", At({0, -240}, {900, 250}), kit::Panel(kit::Blue, 56, 18));
  textDescription = &kit::AddText(card, "textDescription", Stretch(50, 40, 50, 30), "", kit::Ink(52).Wrapped());
  textTapToStart =
      &kit::AddText(*mainPanel, "textTapToStart", At({0, -430}, {800, 90}), "Tap to start", kit::Outlined(64));
  // Added last, so it lies over the card and takes a tap anywhere.
  btnClose = &GetNode().AddChild("btnClose", Stretch()).Add<Button>();
}

void PopupNewItem::Show(Sprite icon, std::string description, bool isBlocker) {
  BasePopup::Show();
  imgIcon->sprite = std::move(icon);
  textDescription->text = std::move(description);
  DelayTapToStart();
  // One popup serves both kinds, so the title is made anew at each Show.
  imgTitle->sprite = isBlocker ? TitleSprite("New Feature!", kit::Orange) : TitleSprite("New Helper!", kit::Green);
}

void PopupNewItem::DelayTapToStart() {
  // A tween left from an earlier showing would switch the button on too soon, so it is killed
  // first.
  Tweens::Kill(ID_POST_ACTION);
  btnClose->interactable = false;
  textTapToStart->GetNode().scale = Vec3(0);
  // With a delay of 1.5 and a growth of 0.35, the popup can be tapped away after about 1.85
  // seconds.
  Tweens::Scale(*textTapToStart, 1, 0.35f)
      .SetEase(Ease::OutBack)
      .SetDelay(1.5f)
      .SetId(ID_POST_ACTION)
      .OnComplete([this] { btnClose->interactable = true; });
}

void PopupNewItem::OnHideClick() {
  BasePopup::OnHideClick();
  // Further taps do nothing while the popup leaves. The tween of the next Show switches the button
  // on again.
  btnClose->interactable = false;
}

}  // namespace Vorn
