#pragma once
#include "engine/render/Mesh.h"

/// Procedural meshes. An outline is a list of (x, z) points on the ground, anticlockwise seen from above.
/// A profile is a list of (outwards, up) points, from the bottom outside towards the top inside;
/// a point given twice makes a hard edge.
namespace Vorn::Meshes {

using Outline = std::vector<Vec2>;

Outline Circle(float radius, int segments = 16);
Outline RoundedRectangle(Vec2 size, float radius, int cornerSegments = 4);
/// Rounds convex and concave corners alike.
Outline RoundCorners(const Outline& outline, float radius, int cornerSegments = 4);
/// Moves every edge outwards; inwards for a negative distance.
Outline Offset(const Outline& outline, float distance);

/// The outline filled in, facing up.
Mesh Flat(const Outline& outline, float height = 0);
/// Runs the profile along the path; outwards is to the right of the way it goes.
Mesh Sweep(const Outline& path, const Outline& profile, bool isClosed = true);
/// Turns a profile of (radius, height) about the y axis.
Mesh Lathe(const Outline& profile, int segments = 16);
/// Walls and a lid with a rounded top edge, standing on y = 0.
Mesh Slab(const Outline& outline, float height, float bevel);
/// Standing on y = 0.
Mesh Cylinder(float radius, float height, int segments = 12);
Mesh Sphere(float radius, int segments = 12);
/// The outline filled in and fading out over `blur`. Draw it unlit and transparent.
Mesh SoftShadow(const Outline& outline, float blur);

}  // namespace Vorn::Meshes
