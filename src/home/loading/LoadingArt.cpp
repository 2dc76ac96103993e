/*
 * Builds the loading picture and drives its spinning fruit. AddLoadingArt hands back the bar
 * empty, and the screen that owns it moves the fill. The two components work on their own node
 * every frame: one turns it, the other swaps its sprite.
 */
#include "home/loading/LoadingArt.h"

#include "engine/Time.h"
#include "kit/Gauges.h"
#include "kit/Icons.h"
#include "kit/Text.h"

namespace Vorn {

Image& AddLoadingArt(Node& screen) {
  screen.Add<Image>(kit::Backdrop({kit::Blue.bottom, Hex(0x7FD8FF)}, {0.5f, 0.56f}));
  // Keeps taps from reaching what lies beneath the picture.
  screen.Add<HitArea>();
  AddImage(screen, "Sparkles", At({0, 120}, {900, 900}), kit::Sparkles());
  AddImage(screen, "LeftCup", At({-230, -70}, {230, 370}), kit::JuiceCup(kit::Red, "🍓"));
  AddImage(screen, "RightCup", At({230, -70}, {230, 370}), kit::JuiceCup(kit::Green, "🥝"));
  AddImage(screen, "MiddleCup", At({0, -20}, {300, 480}), kit::JuiceCup(kit::Orange, "🍊"));
  AddImage(screen, "Counter", At({0, -275}, {760, 70}), kit::Card(kit::Teal));
  Node& sign = AddImage(screen, "Sign", At({0, 440}, {620, 230}), kit::Face(kit::Orange));
  kit::AddText(sign, "Name", Stretch(30, 30, 30, 0), "Pelto", kit::Outlined(160, kit::Orange));

  Image& bar = kit::AddBar(screen, "Bar", At({40, 340}, {700, 64}, Anchor::Bottom));
  Node& fruit = AddImage(screen, "Fruit", At({-370, 340}, {110, 110}, Anchor::Bottom), Emoji("🍊"));
  fruit.Add<AutoRotate>(Vec3(0, 0, -240));
  auto& frames = fruit.Add<LoopFrames>();
  frames.fps = 3;
  frames.listFrames = {Emoji("🍊"), Emoji("🥝"), Emoji("🍉"), Emoji("🍋")};
  kit::AddText(screen, "Caption", At({0, 430}, {600, 70}, Anchor::Bottom), "Loading...", kit::Outlined(52));
  bar.fillAmount = 0;
  return bar;
}

void AutoRotate::Update() {
  Node& node = GetNode();
  // The step scales with the frame's length: at -240 degrees a second, a frame of 0.05 s turns the
  // fruit by -12.
  const Quat turn = Euler(rotateVector * Time::Delta());
  if (rotateSpace == spaceEnum::Local)
    node.rotation = glm::normalize(node.rotation * turn);
  else
    node.SetWorldRotation(glm::normalize(turn * node.WorldRotation()));
}

void LoopFrames::Update() {
  // The empty check also protects the modulo below from a zero size. At 3 fps the sprite changes
  // about every third of a second, and after a long frame it moves on by one sprite only.
  if (listFrames.empty() || Time::Now() - m_LastTime + Time::Tolerance < 1.0 / fps) return;
  m_LastTime = Time::Now();
  // Wrapped before use, so the index stays valid even if the list has become shorter.
  m_Count %= listFrames.size();
  if (auto* image = GetNode().Get<Image>()) image->sprite = listFrames[m_Count];
  ++m_Count;
}

}  // namespace Vorn
