#pragma once
#include <string_view>

#include "engine/base/Math.h"

/// The picture that the game fills. Pixels count from its top left; canvas units from its centre, y up.
namespace Vorn::Screen {

/// The canvas is always this wide, and at least this high.
inline constexpr Vec2 ReferenceSize{1080, 1920};

Vec2Int Size();
void SetSize(Vec2Int pixels);
float Aspect();
/// Reads "540x960"; throws on anything else.
Vec2Int ParseSize(std::string_view text);

float PixelsPerUnit();
Vec2 CanvasSize();
Vec2 ToCanvas(Vec2 pixel);
Vec2 ToPixel(Vec2 canvasPoint);

}  // namespace Vorn::Screen
