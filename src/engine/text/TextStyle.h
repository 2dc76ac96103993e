#pragma once
#include "engine/base/Color.h"

namespace Vorn {

enum class Align { Left, Centre, Right };

/// Text is centred vertically in its rectangle, and shrinks to fit it.
struct TextStyle {
  float size = 44;
  Color color = White;
  Color outline = Transparent;  ///< a tenth of the size wide, and repeated a little lower
  Align align = Align::Centre;
  bool wraps = false;  ///< at spaces; a line feed always breaks

  TextStyle Aligned(Align to) const { return {size, color, outline, to, wraps}; }
  TextStyle Wrapped() const { return {size, color, outline, align, true}; }
  TextStyle Colored(Color to) const { return {size, to, outline, align, wraps}; }
};

}  // namespace Vorn
