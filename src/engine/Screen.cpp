/*
 * Keeps the run's screen size and converts between pixels, whose y grows downwards from the top
 * left, and canvas points, whose y grows upwards from the centre.
 */
#include "engine/Screen.h"

#include <stdexcept>

#include "engine/base/RunStatic.h"
#include "engine/base/Text.h"

namespace Vorn::Screen {
namespace {
struct State {
  Vec2Int size{540, 960};
};
}  // namespace

Vec2Int Size() { return RunStatic<State>().size; }
// Each side is at least 1, so that Aspect does not divide by zero.
void SetSize(Vec2Int pixels) { RunStatic<State>().size = glm::max(pixels, 1); }
float Aspect() { return static_cast<float>(Size().x) / Size().y; }

Vec2Int ParseSize(std::string_view text) {
  const auto sides = Split(text, 'x');
  // A side that is no number becomes 0, which the range check refuses.
  const Vec2Int size(ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0));
  if (sides.size() != 2 || glm::clamp(size, 90, 8000) != size)
    throw std::invalid_argument("A size looks like 540x960, with each side from 90 to 8000");
  return size;
}

// The smaller ratio is taken, so that the whole reference area fits.
float PixelsPerUnit() { return std::min(Size().x / ReferenceSize.x, Size().y / ReferenceSize.y); }
Vec2 CanvasSize() { return Vec2(Size()) / PixelsPerUnit(); }
// At 540x960 with 0.5 pixels per unit, pixel (0, 0) gives (-540, 960).
Vec2 ToCanvas(Vec2 pixel) { return (pixel - Vec2(Size()) / 2.f) * Vec2(1, -1) / PixelsPerUnit(); }
Vec2 ToPixel(Vec2 canvasPoint) { return canvasPoint * PixelsPerUnit() * Vec2(1, -1) + Vec2(Size()) / 2.f; }

}  // namespace Vorn::Screen
