/*
 * Puts each display together from a background image and a child on top of it, and hands back the
 * child. Counters, tags and timers share AddPill and differ in sprite, size and text style.
 */
#include "kit/Gauges.h"

#include "kit/Icons.h"
#include "kit/Text.h"

namespace Vorn::kit {
namespace {
Label& AddPill(Node& parent, std::string name, const Placement& placement, Sprite pill, Sprite icon,
               const TextStyle& style) {
  Node& whole = AddImage(parent, std::move(name), placement, std::move(pill));
  // Reads `icon` before it is moved away below. At height 60 the text starts 63 from the left,
  // clear of the icon, or 18 from it when there is none.
  const float height = placement.sizeDelta.y, textStart = (icon ? 1.05f : 0.3f) * height;
  if (icon) AddImage(whole, "Icon", At({0.3f * height, 0}, Vec2(1.3f * height), Anchor::Left), std::move(icon));
  return kit::AddText(whole, "Text", Stretch(textStart, 0, 0.3f * height, 0), "", style);
}
}  // namespace

Image& AddBar(Node& parent, std::string name, const Placement& placement, const Tone& fill, Color track) {
  Node& whole = AddImage(parent, std::move(name), placement, Solid(track, Painter::Round));
  // The margin of 6 keeps the track visible all round, even when the bar is full.
  return AddImage(whole, "Fill", Stretch(6), BarFill(fill));
}

Label& AddBadge(Node& parent, std::string name, Vec2 position, Vec2 anchor, const Tone& tone) {
  Node& whole =
      AddImage(parent, std::move(name), At(position, {68, 68}, anchor), Pill({tone.top, tone.bottom}, White, 6));
  return kit::AddText(whole, "Text", Stretch(10), "", Outlined(38, tone));
}

Label& AddCounter(Node& parent, std::string name, const Placement& placement, Sprite icon) {
  // The text takes 0.58 of the placement's height, so that must be given as a fixed size: 100 high
  // gives 58.
  return AddPill(parent, std::move(name), placement, Pill({Cream.top, Cream.bottom}, Navy), std::move(icon),
                 Ink(0.58f * placement.sizeDelta.y));
}

Label& AddTag(Node& parent, std::string name, const Placement& placement, Sprite icon) {
  return AddPill(parent, std::move(name), placement, Pill(Navy, White, 4), std::move(icon),
                 {0.58f * placement.sizeDelta.y});
}

Label& AddTimer(Node& parent, std::string name, Vec2 position, Vec2 anchor) {
  return AddTag(parent, std::move(name), At(position, {236, 60}, anchor), AlarmClock());
}

}  // namespace Vorn::kit
