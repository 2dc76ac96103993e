#pragma once
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

/// Animations of a node's placement. The node owns them.
namespace Vorn::Tweens {

enum class Space { Local, World };
enum class Property { Position, Rotation, Scale };

Tween Move(Node& node, Vec3 worldTarget, float seconds);
Tween MoveLocal(Node& node, Vec3 target, float seconds);
Tween MoveAnchored(Node& node, Vec2 target, float seconds);
/// Along one axis (0 is x), leaving the others free.
Tween MoveAxis(Node& node, int axis, float target, float seconds, Space space = Space::Local);
Tween Resize(Node& node, Vec2 sizeDelta, float seconds);
Tween Scale(Node& node, Vec3 target, float seconds);
inline Tween Scale(Node& node, float target, float seconds) { return Scale(node, Vec3(target), seconds); }
/// By the shortest way.
Tween Rotate(Node& node, Quat target, float seconds, Space space = Space::Local);
/// About its own axes, by any number of turns.
Tween RotateBy(Node& node, Vec3 degrees, float seconds);

/// Arcs to the target, `height` above the straight line; with `snapping` in whole units.
Tween Jump(Node& node, Vec3 target, float height, int jumps, float seconds, Space space = Space::World,
           bool snapping = false);
/// A smooth curve at even speed from where it is through the world points.
Tween Path(Node& node, std::vector<Vec3> points, float seconds, bool faceAhead = false);

/// Swings out by `amount` and settles; `elasticity` is how far it swings back past rest. `vibrato` is swings a second.
Tween Punch(Node& node, Property property, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);
/// Each stroke turns back on the last one, give or take `randomness` degrees; with `snapping` in whole units.
Tween Shake(Node& node, Property property, float seconds, float strength, int vibrato = 10, float randomness = 90,
            bool fadeOut = true, bool snapping = false);

}  // namespace Vorn::Tweens
