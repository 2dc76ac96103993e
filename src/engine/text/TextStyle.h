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
  /// A line shrinks to no less than this share of its size, and what still does not fit ends in an ellipsis.
  float leastScale = 0;

  TextStyle Aligned(Align to) const { return With(&TextStyle::align, to); }
  TextStyle Wrapped() const { return With(&TextStyle::wraps, true); }
  TextStyle Colored(Color to) const { return With(&TextStyle::color, to); }
  /// For a name, which reads better cut short than shrunk to a thread.
  TextStyle Shortened(float least = 0.6f) const { return With(&TextStyle::leastScale, least); }
  bool operator==(const TextStyle&) const = default;

 private:
  template <class T>
  TextStyle With(T TextStyle::* member, T value) const {
    TextStyle style = *this;
    style.*member = value;
    return style;
  }
};

}  // namespace Vorn
