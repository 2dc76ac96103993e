#pragma once
#include "engine/tween/Timeline.h"

namespace Vorn {

/// A handle to an animation, which plays by itself from the moment it is made and ends with its owner.
/// Tweens.h makes them. Every call on an empty or ended handle does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(const std::shared_ptr<Timeline>& timeline) : m_Timeline(timeline) {}

  /// The default is OutQuad.
  Tween SetEase(Ease ease) const { return Set(&Timeline::ease, ease); }
  /// A curve of its own, from 0 at 0 to 1 at 1.
  Tween SetEase(std::function<float(float)> curve) const {
    return SetEase(Ease::Custom).Set(&Timeline::curve, std::move(curve));
  }
  Tween SetDelay(float seconds) const { return Set<double>(&Timeline::delay, seconds); }
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const {
    return Set(&Timeline::loops, count < 0 ? Forever : std::max(count, 1)).Set(&Timeline::loopType, type);
  }
  Tween SetId(std::string id) const { return Set(&Timeline::id, std::move(id)); }
  Tween SetUnscaled(bool isUnscaled = true) const { return Set(&Timeline::isUnscaled, isUnscaled); }
  Tween SetTimeScale(float scale) const { return Set(&Timeline::timeScale, scale); }
  Tween Pause() const { return Set(&Timeline::isPaused, true); }
  Tween Play() const { return Set(&Timeline::isPaused, false); }

  // The callbacks last as long as the animated object; Guard one that needs any other.
  Tween OnStart(Action callback) const { return Set(&Timeline::onStart, std::move(callback)); }
  Tween OnUpdate(Action callback) const { return Set(&Timeline::onUpdate, std::move(callback)); }
  Tween OnLoop(Action callback) const { return Set(&Timeline::onLoop, std::move(callback)); }
  Tween OnComplete(Action callback) const { return Set(&Timeline::onComplete, std::move(callback)); }
  Tween OnKill(Action callback) const { return Set(&Timeline::onKill, std::move(callback)); }

  bool IsActive() const;
  /// With `complete`, it first jumps to its end and runs its callbacks.
  void Kill(bool complete = false) const;

 protected:
  friend class Sequence;
  std::weak_ptr<Timeline> m_Timeline;

 private:
  template <class T>
  Tween Set(T Timeline::* field, T value) const {
    if (const auto timeline = m_Timeline.lock()) (*timeline).*field = std::move(value);
    return *this;
  }
};

/// Tweens laid out in time. Give each its delay and loops before adding it. It may grow while it plays.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Object& owner);

  /// After everything so far.
  Sequence Append(const Tween& tween) const;
  /// Together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(double atSeconds, const Tween& tween) const;
  Sequence AppendInterval(double seconds) const;
  Sequence AppendCallback(Action callback) const;
  Sequence InsertCallback(double atSeconds, Action callback) const;
};

}  // namespace Vorn
