/*
 * Keeps a text and its style on a node and leaves the fitting and drawing to the painter.
 */
#pragma once
#include "engine/ui/Graphic.h"

namespace Vorn {

/// Text, emoji included, that shrinks to fit its rectangle.
class Label : public Graphic {
 public:
  explicit Label(std::string content = {}, TextStyle look = {}) : text(std::move(content)), style(look) {}
  // DrawTree has already tinted the painter with `color`, so it is not passed on here.
  void Draw(Painter& painter, const Rect& rect) const override { painter.Text(text, rect, style); }

  Drawn<std::string> text;
  Drawn<TextStyle> style;
};

// Returns the label and not its new node, so that the caller can change the text later.
inline Label& AddLabel(Node& parent, std::string name, const Placement& placement, std::string text,
                       const TextStyle& style) {
  return parent.AddChild(std::move(name), placement).Add<Label>(std::move(text), style);
}

}  // namespace Vorn
