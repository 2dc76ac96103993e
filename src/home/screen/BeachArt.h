#pragma once
#include "engine/ui/Image.h"

namespace Vorn {

/// Fills a page with the beach and its juice bar. Returns the point of it that lies at the middle of a 9:16 screen.
Node& AddBeach(Node& page);

/// The stall and its keeper, about 680 by 1020, painted round the origin.
void PaintJuiceBar(Painter& painter);

/// Swings between -1 and 1 in that many seconds, `phase` laps ahead of the clock.
float Sway(double period, double phase = 0);

}  // namespace Vorn
