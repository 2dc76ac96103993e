/*
 * Works out what a finger could reach and what an eye could read by walking the node trees of the
 * canvases. A control becomes a target when it is interactable and a trial hit test inside its
 * visible part lands on it, so covered and clipped controls drop out. Captions and texts pass the
 * same test for ink. Nothing is kept between calls, so a result holds only for the frame it was
 * taken in.
 */
#include "support/driver/Sight.h"

#include "engine/Screen.h"
#include "engine/input/Gesture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Label.h"

namespace Vorn::Sight {
namespace {
/// Empty when none of the node is in sight.
Rect VisiblePart(const Node& node) {
  // Starts with the canvas, a rectangle around the origin, and narrows it by each ancestor that
  // clips. A Clip on the node itself is not consulted, as the walk begins at its parent.
  Rect part = node.WorldRect().Intersect(Rect::Around({}, Screen::CanvasSize()));
  for (const Node* ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent())
    if (ancestor->Get<Clip>()) part = part.Intersect(ancestor->WorldRect());
  return part;
}

bool HasInk(const Label& label) {
  // A group that has faded out hides everything beneath it, so one ancestor with zero alpha is
  // enough.
  for (const Node* node = &label.GetNode(); node; node = node->Parent())
    if (const auto* group = node->Get<CanvasGroup>(); group && group->alpha <= 0) return false;
  return label.IsEnabled() && !label.text.empty() && label.color.a > 0 && label.style.color.a > 0;
}

std::string CaptionOf(const Node& control) {
  for (const Label* label : control.GetAllInChildren<Label>())
    if (HasInk(*label)) return label->text;
  return {};
}

std::optional<Vec2> Reach(const Node& control) {
  const Rect part = VisiblePart(control);
  if (part.IsEmpty()) return std::nullopt;
  // Tries nine points, the centre first and then a tenth in from the edges, so a control whose
  // middle is covered is still found by a free side or corner.
  for (const float y : {0.5f, 0.1f, 0.9f}) {
    for (const float x : {0.5f, 0.1f, 0.9f}) {
      // Rounded before the hit test, so that the pixel tested is the very one returned.
      const Vec2 pixel = glm::round(Screen::ToPixel(part.At({x, y})));
      if (Gesture::TargetAt(pixel) == &control) return pixel;
    }
  }
  return std::nullopt;
}
}  // namespace

std::vector<Target> Targets() {
  std::vector<Target> targets;
  for (const Canvas* canvas : Canvas::BackToFront()) {
    for (const Control* control : canvas->GetNode().GetAllInChildren<Control>()) {
      const Node& node = control->GetNode();
      if (const auto pixel = control->IsInteractable() ? Reach(node) : std::nullopt)
        targets.push_back({node.name, CaptionOf(node), *pixel});
    }
  }
  // Items of an immediate GUI are no Control nodes, so they are read from the GUI itself, with the
  // caption serving as both name and text.
  for (const Canvas* canvas : Canvas::BackToFront()) {
    const auto* gui = canvas->GetNode().Get<ImmediateGui>();
    if (!gui) continue;
    targets.clear();  // it covers the screen
    for (const auto& item : gui->Items()) targets.push_back({item.caption, item.caption, item.pixel});
  }
  return targets;
}

std::vector<std::string> Texts() {
  std::vector<std::string> texts;
  // These labels need only ink. VisiblePart measures against the screen's canvas, so it is asked
  // only of the labels below.
  for (const WorldCanvas* canvas : WorldCanvas::All())
    for (const Label* label : canvas->GetNode().GetAllInChildren<Label>())
      if (HasInk(*label)) texts.push_back(label->text);
  for (const Canvas* canvas : Canvas::BackToFront())
    for (const Label* label : canvas->GetNode().GetAllInChildren<Label>())
      if (HasInk(*label) && !VisiblePart(*label).IsEmpty()) texts.push_back(label->text);
  return texts;
}

}  // namespace Vorn::Sight
