/*
 * Fits text to a rectangle by measuring in ems, so that a smaller size makes room for longer
 * lines. Wrapped text is broken again at falling sizes; what still does not fit is scaled down
 * without new breaks, and a single line that would get too small is cut with an ellipsis. The
 * lines point to runs held by Fonts, so a layout must not be used after the next BeginFrame.
 */
#include "engine/text/TextLayout.h"

#include "engine/base/Text.h"

namespace Vorn {
namespace {
constexpr float LineHeight = 1.24f;
constexpr const char* Ellipsis = "\u2026";

std::vector<TextLayout::Line> BreakLines(Fonts& fonts, const std::string& text, bool wraps, float widthInEms) {
  std::vector<TextLayout::Line> lines;
  for (std::string line : Split(text, '\n')) {
    if (wraps && fonts.Shape(line).width > widthInEms) {
      for (const std::string& word : Split(std::exchange(line, {}), ' ')) {
        const std::string longer = line.empty() ? word : line + ' ' + word;
        // A word wider than the whole line still gets a line to itself, and the constructor's
        // later scaling makes it fit.
        const bool fits = line.empty() || fonts.Shape(longer).width <= widthInEms;
        if (!fits) lines.push_back({&fonts.Shape(line), {}});
        line = fits ? longer : word;
      }
    }
    lines.push_back({&fonts.Shape(line), {}});
  }
  return lines;
}

float HeightInEms(std::size_t lineCount) { return 1 + (lineCount - 1) * LineHeight; }

/// The longest start of the line that fits `widthInEms` with an ellipsis after it, cut between characters.
const GlyphRun& Shortened(Fonts& fonts, const std::string& line, float widthInEms) {
  std::vector<std::size_t> cuts;  // where a character starts
  for (std::size_t at = 0; at < line.size(); ++at)
    if ((static_cast<unsigned char>(line[at]) & 0xC0) != 0x80) cuts.push_back(at);
  const auto fits = [&](std::size_t count) {
    return fonts.Shape(line.substr(0, cuts[count]) + Ellipsis).width <= widthInEms;
  };
  std::size_t shortest = 0, longest = cuts.size() - 1;  // the line itself does not fit
  while (shortest < longest) {
    // Rounding up keeps the search moving: from 3 and 4 it tries 4, while trying 3 could repeat
    // forever. A count of 0 leaves the ellipsis alone, whether it fits or not.
    const std::size_t middle = (shortest + longest + 1) / 2;
    if (fits(middle))
      shortest = middle;
    else
      longest = middle - 1;
  }
  return fonts.Shape(line.substr(0, cuts[shortest]) + Ellipsis);
}
}  // namespace

TextLayout::TextLayout(Fonts& fonts, const std::string& text, const Rect& rect, const TextStyle& style)
    : size(style.size) {
  lines = BreakLines(fonts, text, style.wraps, rect.Width() / size);
  while (style.wraps && HeightInEms(lines.size()) * size > rect.Height() && size > style.size / 4) {
    size *= 0.93f;
    lines = BreakLines(fonts, text, true, rect.Width() / size);
  }
  size = std::min(size, rect.Height() / HeightInEms(lines.size()));
  for (const Line& line : lines)
    if (line.run->width * size > rect.Width()) size = rect.Width() / line.run->width;
  if (const float least = std::min(style.size * style.leastScale, rect.Height()); size < least && lines.size() == 1) {
    size = least;
    lines[0].run = &Shortened(fonts, text, rect.Width() / size);
  }

  // Centres the capitals, with y upwards: one line of size 100 around 0 has its baseline at -37
  // and its cap tops at 37.
  float baseline = rect.Centre().y + ((lines.size() - 1) * LineHeight - Fonts::CapHeight) / 2 * size;
  for (Line& line : lines) {
    const float slack = rect.Width() - line.run->width * size;
    // Relies on the order of Align: a slack of 60 shifts the pen by 0, 30 or 60.
    line.pen = {rect.min.x + slack * static_cast<int>(style.align) / 2, baseline};
    baseline -= LineHeight * size;
  }
}

}  // namespace Vorn
