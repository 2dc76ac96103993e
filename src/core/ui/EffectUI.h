#pragma once
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace Vorn {

/// How its node appears, or how it disappears. A node has one for each direction.
class EffectUI : public Component {
 public:
  enum class ActionType { SHOW, HIDE };
  enum class EffectType { INSTANTLY, GROUP_CANVAS_FADE, SLIDE_RIGHT_LEFT };
  using Done = std::function<void(bool isShow)>;

  explicit EffectUI(ActionType direction = ActionType::SHOW, EffectType kind = EffectType::INSTANTLY)
      : action(direction), effect(kind) {}

  ActionType action;
  EffectType effect;
  Ease ease = Ease::InQuad;
  float time = 0.3f;
  /// Set by DoShowHide, and called with the direction when the effect ends.
  Done onDone;

  /// Switches the node on or off, through its effect if it has one. An effect under way is cancelled.
  static void DoShowHide(Node& node, bool isShow, const Done& onDone = {});
  void TestEffect() { DoShowHide(*this, action == ActionType::SHOW); }
  std::string EffectID() const;

 private:
  Tween Animate(bool isShow) const;
  void Rest() const;
};

}  // namespace Vorn
