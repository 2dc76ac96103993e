#pragma once
#include "engine/ui/Image.h"
#include "kit/Palette.h"

/// Backgrounds that stretch to any rectangle.
namespace Vorn::kit {

/// A glossy button face. The radius defaults to 0.3 of the height.
Sprite Face(const Tone& tone, float radius = 0);
/// A matt slab with an edge and a lip: rows, cards, podium steps.
Sprite Card(const Tone& tone, float radius = 32);
/// A coloured frame round a sheet, as popups have.
Sprite Panel(const Tone& tone, float radius = 72, float frame = 28, Paint sheet = {Cream.top, Cream.bottom});
/// A hollow in a cream sheet.
Sprite Well(float radius = 32);
/// A title plate; its tails reach beyond the rectangle.
Sprite Ribbon(const Tone& tone);
Sprite Pill(Paint fill, Color edge, float edgeWidth = 5);
/// The filled part of a bar.
Sprite BarFill(const Tone& tone);
/// Slowly turning rays, which stay inside the largest circle that fits.
Sprite Sunburst(Color color, int rays = 14);
/// A gradient with turning rays from a point (as fractions of the rectangle), cut off at its sides.
Sprite Backdrop(Paint paint, Vec2 raysFrom = {0.5f, 0.7f});
/// Several sprites, the first at the back.
Sprite Layers(std::vector<Sprite> sprites);
/// `tile` over and over, each `size` large, from the bottom left; cut off at the rectangle's sides.
Sprite Tiled(Sprite tile, Vec2 size);
/// A sprite at that share of the rectangle's size.
Sprite Scaled(Sprite sprite, float share, Vec2 offsetShare = {});

void PaintShadow(Painter& painter, const Rect& rect, float radius);

}  // namespace Vorn::kit
