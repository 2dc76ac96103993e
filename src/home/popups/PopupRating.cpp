/*
 * Builds the request for a rating and wires its two answers. The frame has no close button, and
 * both answers end in Hide.
 */
#include "home/popups/PopupRating.h"

#include "core/player/PlayerSecret.h"
#include "core/ui/widgets/SequentialObjectAnimation.h"
#include "home/popups/PopupArt.h"
#include "services/hub/ServicesController.h"

namespace Vorn {

void PopupRating::Build() {
  Node& panel = *BuildFrame({.title = "Rate Us", .tone = kit::Orange, .height = 980, .hasCloseButton = false}).panel;
  AddSpotlight(panel, {0, 235}, 230, Emoji("🐻"));
  auto& stars = panel.Add<SequentialObjectAnimation>();
  stars.triggerType = SequentialObjectAnimation::TriggerType::AtEnable;
  // With i from -2 to 2 the stars stand 140 apart at heights 42, 18, 10, 18 and 42, a shallow
  // curve that is lowest in the middle.
  for (int i = -2; i <= 2; ++i)
    stars.steps.push_back(
        {{&AddImage(panel, "Star", At({i * 140, 10 + i * i * 8}, {128, 128}), Emoji("⭐")).GetNode()}, 0.5f});
  AddMessage(panel, -145, "Enjoying Pelto?\nA rating helps us a lot!");
  btnNoThanks = &kit::AddButton(panel, "btnNoThanks", At({-200, -320}, {380, 160}), kit::Blue, "No Thanks");
  btnLoveIt = &kit::AddButton(panel, "btnLoveIt", At({200, -320}, {380, 160}), kit::Green, "Love It!");
}

void PopupRating::Start() {
  SetEvent(btnNoThanks, [this] { Hide(); });
  SetEvent(btnLoveIt, [this] { RateApp(); });
}

void PopupRating::RateApp() {
  // This records the tap on the button. Nothing here learns what the player then does about the
  // rating.
  PlayerData().ratedApp = true;
  Services().RateUs();
  Hide();
}

}  // namespace Vorn
