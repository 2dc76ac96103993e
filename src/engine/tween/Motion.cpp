/*
 * Builds the tweens that move, turn, scale and shake a node. In the custom ones an outer function
 * reads the node's state and returns an inner one that places the node for a given t. Punch and
 * Shake work out their offsets in advance and leave the playing to Wobble. The functions hold a
 * reference to the node, so they must not run once it is gone.
 */
#include "engine/tween/Motion.h"

#include "engine/base/Random.h"

namespace Vorn::Tweens {
namespace {
Vec3 PositionOf(const Node& node, Space space) {
  return space == Space::World ? node.WorldPosition() : node.position.Get();
}

void SetPosition(Node& node, Space space, Vec3 position) {
  if (space == Space::World)
    node.SetWorldPosition(position);
  else
    node.position = position;
}

Vec3 Snapped(Vec3 value, bool snapping) { return snapping ? glm::round(value) : value; }

/// Walks through offsets from the property's starting value, at an even pace.
Tween Wobble(Node& node, Property property, float seconds, const std::vector<Vec3>& offsets, bool snapping = false) {
  // Offsets are applied to the values captured here, so nothing adds up from step to step, and a
  // last offset of zero returns the node to where it was.
  return Custom(node, seconds,
                [=, &node] {
                  return [=, &node, position = node.position.Get(), rotation = node.rotation.Get(),
                          scale = node.scale.Get()](float t) {
                    // Five offsets make four strokes: t = 0.6 is 2.4 along, so 40% through the
                    // stroke from offset 2 to offset 3. The clamp guards the index against curves
                    // that overshoot, such as InBack.
                    const float along = Clamp01(t) * (offsets.size() - 1);
                    // At t = 1 this stays in the last stroke, at its end. It needs two offsets or
                    // more, which StrokeCount ensures.
                    const auto stroke = std::min(static_cast<std::size_t>(along), offsets.size() - 2);
                    const Vec3 offset =
                        glm::mix(offsets[stroke], offsets[stroke + 1], Evaluate(Ease::InOutSine, along - stroke));
                    if (property == Property::Position) node.position = Snapped(position + offset, snapping);
                    if (property == Property::Rotation) node.rotation = rotation * Euler(Snapped(offset, snapping));
                    if (property == Property::Scale) node.scale = Snapped(scale + offset, snapping);
                  };
                })
      .SetEase(Ease::Linear);
}

int StrokeCount(int vibrato, float seconds) { return std::max(2, static_cast<int>(vibrato * seconds)); }

// The curve passes through each of the points; three of them give 2 * 10 + 1 = 21. At either end
// the missing neighbour is replaced by the end point itself.
std::vector<Vec3> CatmullRom(const std::vector<Vec3>& points) {
  constexpr int Resolution = 10;
  const int last = static_cast<int>(points.size()) - 1;
  std::vector<Vec3> curve;
  for (int i = 0; i < last; ++i) {
    const Vec3 a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1], d = points[std::min(i + 2, last)];
    for (int step = 0; step < Resolution; ++step) {
      const float t = static_cast<float>(step) / Resolution;
      curve.push_back(b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
    }
  }
  curve.push_back(points.back());
  return curve;
}
}  // namespace

Tween Move(Node& node, Vec3 worldTarget, float seconds) {
  // With no jumps the arc stays at 0, which leaves a straight line; the ease replaces Jump's
  // linear one.
  return Jump(node, worldTarget, 0, 0, seconds).SetEase(Ease::OutQuad);
}
Tween MoveLocal(Node& node, Vec3 target, float seconds) { return Field(node, node.position, target, seconds); }
Tween MoveAnchored(Node& node, Vec2 target, float seconds) {
  return MoveLocal(node, {target, node.position.z}, seconds);
}
Tween Resize(Node& node, Vec2 sizeDelta, float seconds) { return Field(node, node.sizeDelta, sizeDelta, seconds); }
Tween Scale(Node& node, Vec3 target, float seconds) { return Field(node, node.scale, target, seconds); }

Tween MoveAxis(Node& node, int axis, float target, float seconds, Space space) {
  return Custom(node, seconds, [=, &node] {
    return [=, &node, from = PositionOf(node, space)[axis]](float t) {
      // Read afresh at each step, so tweens on the other axes can run at the same time.
      Vec3 position = PositionOf(node, space);
      position[axis] = glm::mix(from, target, t);
      SetPosition(node, space, position);
    };
  });
}

Tween Rotate(Node& node, Quat target, float seconds, Space space) {
  return Custom(node, seconds, [=, &node] {
    return [=, &node, from = space == Space::World ? node.WorldRotation() : node.rotation](float t) {
      node.rotation = glm::normalize(glm::slerp(from, target, t));
      // The blend above is a world rotation in this case, and node.rotation carries it only until
      // it is converted.
      if (space == Space::World) node.SetWorldRotation(node.rotation);
    };
  });
}

Tween RotateBy(Node& node, Vec3 degrees, float seconds) {
  return Custom(node, seconds, [=, &node] {
    // Scaling the angle, not blending rotations, keeps whole turns: 720 degrees has reached 180
    // when t = 0.25.
    return [=, &node, from = node.rotation](float t) { node.rotation = from * Euler(degrees * t); };
  });
}

Tween Jump(Node& node, Vec3 target, float height, int jumps, float seconds, Space space, bool snapping) {
  return Custom(node, seconds,
                [=, &node] {
                  return [=, &node, from = PositionOf(node, space)](float t) {
                    // Two jumps of height 3 first peak at t = 0.25, where arc is 0.5 and 3 * 4 *
                    // 0.25 = 3; at t = 1 arc is 0 again.
                    const float arc = glm::fract(t * jumps);
                    const Vec3 arcTop(0, height * 4 * arc * (1 - arc), 0);
                    SetPosition(node, space, Snapped(glm::mix(from, target, t) + arcTop, snapping));
                  };
                })
      .SetEase(Ease::Linear);
}

Tween Path(Node& node, std::vector<Vec3> points, float seconds, bool faceAhead) {
  return Custom(node, seconds, [points = std::move(points), faceAhead, &node]() mutable {
    // The path must begin where the node is when the tween starts. The size is tested first, as
    // front() needs a point.
    if (points.size() < 2 || points.front() != node.WorldPosition())
      points.insert(points.begin(), node.WorldPosition());
    const auto curve = CatmullRom(points);
    float length = 0;
    for (std::size_t i = 1; i < curve.size(); ++i) length += glm::distance(curve[i - 1], curve[i]);

    return [=, &node](float t) {
      // The distance still to walk. With steps of 3 and 1, t = 0.875 gives 3.5, which passes the
      // first and stops 0.5 into the second.
      float left = t * length;
      for (std::size_t i = 1; i < curve.size() && t < 1; ++i) {
        const Vec3 step = curve[i] - curve[i - 1];
        // A step of no length is skipped, as it has no direction and would normalize to NaN.
        if (const float stepLength = glm::length(step); left >= stepLength || stepLength == 0) {
          left -= stepLength;
          continue;
        }
        if (faceAhead) node.SetWorldRotation(LookRotation(step));
        return node.SetWorldPosition(curve[i - 1] + glm::normalize(step) * left);
      }
      node.SetWorldPosition(curve.back());
    };
  });
}

Tween Punch(Node& node, Property property, Vec3 amount, float seconds, int vibrato, float elasticity) {
  const int strokes = StrokeCount(vibrato, seconds);
  std::vector<Vec3> offsets(strokes + 1);
  // The first and last offsets stay zero. Four strokes with an elasticity of 0.5 give 1, -0.375
  // and 0.5 times the amount: shares of 1, 0.75 and 0.5, with the even one turned back and halved.
  for (int i = 1; i < strokes; ++i) offsets[i] = amount * (1 - (i - 1.f) / strokes) * (i % 2 ? 1 : -elasticity);
  return Wobble(node, property, seconds, offsets);
}

Tween Shake(Node& node, Property property, float seconds, float strength, int vibrato, float randomness, bool fadeOut,
            bool snapping) {
  const int strokes = StrokeCount(vibrato, seconds);
  std::vector<Vec3> offsets(strokes + 1);
  // Chosen at the call and not when the tween starts, so each loop repeats the same strokes.
  float angle = Random::Global().Range(0.f, 360.f);
  for (int i = 1; i < strokes; ++i) {
    const Vec2 stroke = Polar(angle, strength * (fadeOut ? 1 - (i - 1.f) / strokes : 1));
    // A rotation shakes about y and z; the other properties shake in x and y.
    offsets[i] = property == Property::Rotation ? Vec3(0, stroke.y, stroke.x) : Vec3(stroke, 0);
    angle += 180 + Random::Global().Range(-randomness, randomness);
  }
  return Wobble(node, property, seconds, offsets, snapping);
}

}  // namespace Vorn::Tweens
