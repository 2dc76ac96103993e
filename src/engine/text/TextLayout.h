#pragma once
#include "engine/text/Fonts.h"
#include "engine/text/TextStyle.h"

namespace Vorn {

/// Text broken into lines and fitted to a rectangle.
struct TextLayout {
  struct Line {
    const GlyphRun* run;
    Vec2 pen;
  };

  TextLayout(Fonts& fonts, const std::string& text, const Rect& rect, const TextStyle& style);

  float size;
  std::vector<Line> lines;
};

}  // namespace Vorn
