/*
 * Builds the consent screen that ConsentController drives: a canvas with a spinner and a panel
 * holding the text, the privacy link and the Accept button. The canvas starts hidden. Build has to
 * run before StartGetConsent, which uses the node and button pointers set here.
 */
#include "engine/ui/Canvas.h"
#include "kit/Icons.h"
#include "kit/PopupFrame.h"
#include "kit/Text.h"
#include "monetization/consent/ConsentController.h"

namespace Vorn {
namespace {
/// Above the UI root and its loading screen.
constexpr int SortingOrder = 50;
}  // namespace

void ConsentController::Build() {
  using namespace kit;
  canvasConsent = &GetNode().AddChild("canvasConsent");
  canvasConsent->SetActive(false);
  auto& canvas = canvasConsent->Add<Canvas>(SortingOrder);
  canvas.hasOwnInput = true;
  canvas.FitScreen();
  // The spinner hangs on the canvas and not in the panel, so it can turn while the panel is off.
  loadingObj = &AddImage(canvas, "loadingObj", At({0, 130}, {110, 110}, Anchor::Bottom), Emoji("🍊")).GetNode();

  panelConsent = &canvasConsent->AddChild("panelConsent", Stretch());
  // There is no close button because the game goes on only through Pass.
  Node& panel = *AddPopupFrame(*panelConsent, {.title = "Welcome!", .height = 1160, .hasCloseButton = false}).panel;
  AddImage(panel, "Rays", At({0, 290}, {440, 440}), Sunburst(Gold.bottom.Alpha(0.5f)));
  AddImage(panel, "Cup", At({0, 300}, {300, 300}), JuiceCup(Orange, "🍊"));
  kit::AddText(panel, "Text", At({0, -10}, {PopupFrame::ContentWidth, 270}),
               "Pelto is free thanks to ads. By accepting, you agree that we and our partners may use data from your "
               "device to show ads and to improve the game.",
               Ink(42).Wrapped());
  btnConsentURL = &AddButton(panel, "btnConsentURL", At({0, -230}, {480, 104}), Blue, "Privacy Policy");
  btnAccept = &AddButton(panel, "btnAccept", At({0, -410}, {620, 170}), Green, "Accept");
}

}  // namespace Vorn
