/*
 * Describes the celebration's three rigs as data and assembles them into the popup. Each rig pairs
 * a function that creates its nodes with a start clip and an idle clip, and the tracks find the
 * nodes by name. Track values for X and Y are offsets from the place where the node was built, so
 * a start clip that ends at 0 leaves the node at rest there. The clips' names are those that
 * SetAnimation plays.
 */
#include "home/level_end/PopupWinAnimation.h"
#include "kit/Icons.h"
#include "kit/Text.h"

namespace Vorn {
namespace {
constexpr int FruitCount = 10;

/// The letters drop in one by one, and then ripple.
RigData Logo() {
  struct Letter {
    const char* text;
    Vec2 position;
  };
  // Static, because `build` reads the table after this function has returned.
  static constexpr Letter letters[] = {{"W", {-190, 200}}, {"E", {-5, 200}}, {"L", {135, 200}},
                                       {"L", {265, 200}},  {"D", {-295, 0}}, {"O", {-115, 0}},
                                       {"N", {68, 0}},     {"E", {228, 0}},  {"!", {345, 0}}};
  // Tracks and nodes both take their names from here, so the two can't drift apart.
  const auto boneName = [](std::size_t index) { return fmt::format("Letter{}", index); };
  RigClip start{1.1f}, idle{1.2f};
  for (std::size_t i = 0; i < std::size(letters); ++i) {
    // Each letter starts 0.07 s after the one before. The ninth starts at 0.56 s and lands at 1.06
    // s, just inside the 1.1 s clip; a longer text would need a longer clip.
    const float at = 0.07f * i;
    start.tracks.push_back({boneName(i), Channel::Scale, {{at, 0}, {at + 0.3f, 1, Ease::OutBack}}});
    start.tracks.push_back({boneName(i), Channel::Y, {{at, 260}, {at + 0.5f, 0, Ease::OutBounce}}});
    // A hop up and back that ends where it began, so the loop has no jump. The last letter is down
    // again at 0.96 s of 1.2.
    idle.tracks.push_back({boneName(i), Channel::Y, {{at, 0}, {at + 0.2f, 36}, {at + 0.4f, 0}}});
  }
  const auto build = [boneName](Node& root) {
    for (std::size_t i = 0; i < std::size(letters); ++i)
      kit::AddText(root, boneName(i), At(letters[i].position, {300, 300}), letters[i].text,
                   {220, kit::Gold.top, kit::Orange.edge});
  };
  return {build, {{"Start", start}, {"Idle", idle}}};
}

/// Two cups swing in and clink over a third.
RigData Toast() {
  // The middle cup stays at nothing until 0.55 s, just after the side cups meet at 0.5 s.
  RigClip start{1.1f, {{"Middle", Channel::Scale, {{0.55f, 0}, {0.95f, 1, Ease::OutBack}}}}};
  RigClip idle{0.9f, {{"Middle", Channel::Y, {{0, 0}, {0.45f, 30}, {0.9f, 0}}}}};
  // `side` mirrors one set of numbers for both cups. At 0.5 s the left one is 140 past its place
  // at -250, so at -110, and the right one at 110; being 230 wide, they overlap by 10 before they
  // spring back.
  for (const auto& [bone, side] : {std::pair{"Left", -1.f}, {"Right", 1.f}}) {
    start.tracks.push_back(
        {bone, Channel::X, {{0, side * 700}, {0.5f, side * -140, Ease::InQuad}, {0.9f, 0, Ease::OutBack}}});
    start.tracks.push_back({bone, Channel::Turn, {{0, side * -35}, {0.5f, side * 16}, {1.1f, 0}}});
    idle.tracks.push_back({bone, Channel::Turn, {{0, 0}, {0.45f, side * -12}, {0.9f, 0}}});
  }
  const auto build = [](Node& root) {
    AddImage(root, "Left", At({-250, -30}, {230, 370}), kit::JuiceCup(kit::Red, "🍓"));
    AddImage(root, "Right", At({250, -30}, {230, 370}), kit::JuiceCup(kit::Green, "🥝"));
    AddImage(root, "Middle", At({0, 20}, {300, 480}), kit::JuiceCup(kit::Orange, "🍊"));
  };
  return {build, {{"start", start}, {"idle", idle}}};
}

/// Rays open, and fruit bursts out of the clink into a ring.
RigData FruitBurst() {
  const auto boneName = [](int index) { return fmt::format("Fruit{}", index); };
  // Ten fruits sit 36 degrees apart, from 18 to 342, on an oval with half-axes of 470 and 660.
  const auto placeOf = [](int index) { return Polar(360.f * index / FruitCount + 18) * Vec2(470, 660); };
  RigClip start{1.2f, {{"Rays", Channel::Scale, {{0, 0}, {0.7f, 1, Ease::OutCubic}}}}}, idle{1.4f};
  for (int i = 0; i < FruitCount; ++i) {
    // The offset cancels the fruit's own place, so all of them start from one point. The extra
    // -200 in Y puts that point below the centre, close to the cups, whose rig sits at -230.
    start.tracks.push_back({boneName(i), Channel::X, {{0.5f, -placeOf(i).x}, {1.2f, 0, Ease::OutBack}}});
    start.tracks.push_back({boneName(i), Channel::Y, {{0.5f, -placeOf(i).y - 200}, {1.2f, 0, Ease::OutBack}}});
    start.tracks.push_back({boneName(i), Channel::Scale, {{0.5f, 0}, {0.8f, 1}}});
    start.tracks.push_back({boneName(i), Channel::Turn, {{0.5f, 300}, {1.2f, 0, Ease::OutCubic}}});
    // Neighbours rock in opposite directions, even ones to 22 degrees and odd ones to -22, and all
    // end at 0 for a smooth loop.
    idle.tracks.push_back({boneName(i), Channel::Turn, {{0, 0}, {0.7f, i % 2 == 0 ? 22.f : -22.f}, {1.4f, 0}}});
  }
  // Captures by value, since the helpers are locals and `build` runs after they are gone.
  const auto build = [=](Node& root) {
    AddImage(root, "Rays", At({}, {1500, 1500}),
             kit::Layers({kit::Sunburst(kit::Gold.bottom), kit::Scaled(kit::Sparkles(), 0.7f)}));
    constexpr const char* fruit[] = {"🍓", "🍋", "🍇", "🍉", "🥝"};
    // Five kinds fill ten places, so index 0 and index 5 show the same fruit, on opposite sides of
    // the ring.
    for (int i = 0; i < FruitCount; ++i)
      AddImage(root, boneName(i), At(placeOf(i), {130, 130}), Emoji(fruit[i % std::size(fruit)]));
  };
  return {build, {{"start", start}, {"idle", idle}}};
}
}  // namespace

void PopupWinAnimation::Build() {
  // Takes the taps over the whole popup, even while the dimmer is off and the panel is scaled to
  // nothing.
  GetNode().Add<HitArea>();
  blackPanel = &kit::AddDimmer(*this);
  mainPanel = &GetNode().AddChild("mainPanel", Stretch());
  animationDecors = {&AddRig(*mainPanel, "FruitBurst", {}, FruitBurst()),
                     &AddRig(*mainPanel, "Toast", At({0, -230}, {}), Toast())};
  animationLogo = &AddRig(*mainPanel, "animationLogo", At({0, 170}, {}), Logo());
}

}  // namespace Vorn
