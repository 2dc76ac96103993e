/*
 * Holds the timelines that play and moves them on with each Advance. Custom puts a timeline in the
 * list, and Value and DelayedCall get theirs through it, the latter by way of a Sequence. What is
 * handed out are weak handles, so the list keeps a timeline alive until Advance drops it, once it
 * is over or has become part of a sequence, whose entries then hold it.
 */
#include "engine/tween/Tweens.h"

#include "engine/Time.h"
#include "engine/base/RunStatic.h"
#include "engine/log/Log.h"
#include "engine/scene/Node.h"

namespace Vorn::Tweens {
namespace {
struct Playing {
  std::vector<std::shared_ptr<Timeline>> timelines;
};

/// An endless animation owned by something hidden or switched off rests until it is back: nobody would see it, and the
/// picture keeps still.
bool IsIdleAndHidden(const Timeline& timeline) {
  // The IsOver test has to come before the casts, because `ownerObject` may be read only while the
  // owner lives.
  if (timeline.loops != Forever || timeline.IsOver()) return false;
  if (const auto* node = dynamic_cast<const Node*>(timeline.ownerObject)) return !node->IsActiveInHierarchy();
  const auto* component = dynamic_cast<const Component*>(timeline.ownerObject);
  return component && !component->IsActiveAndEnabled();
}

// The handles are gathered before the caller acts on them, so callbacks that run during a Kill can
// add animations without disturbing the loop.
std::vector<Tween> Where(const std::function<bool(const Timeline&)>& matches) {
  std::vector<Tween> found;
  for (const auto& timeline : RunStatic<Playing>().timelines)
    if (!timeline->isNested && !timeline->IsOver() && matches(*timeline)) found.emplace_back(timeline);
  return found;
}
}  // namespace

Tween Custom(const Object& owner, float seconds, Timeline::Begin begin) {
  const auto& timeline = RunStatic<Playing>().timelines.emplace_back(std::make_shared<Timeline>());
  timeline->owner = owner.Id();
  timeline->ownerObject = &owner;
  // A negative duration counts as zero.
  timeline->length = std::max(seconds, 0.f);
  timeline->begin = std::move(begin);
  return Tween(timeline);
}

Tween Value(const Object& owner, float from, float to, float seconds, std::function<void(float)> set) {
  // A curve that overshoots carries the value past its target: from 10 to 20, a share of 1.1 gives
  // 10 * -0.1 + 20 * 1.1 = 21.
  return Custom(owner, seconds, [=] { return [=](float t) { set(from * (1 - t) + to * t); }; });
}

Tween DelayedCall(const Object& owner, float seconds, Action callback) {
  return Sequence(owner).AppendInterval(seconds).AppendCallback(std::move(callback));
}

void Kill(std::string_view id, bool complete) {
  for (const Tween& tween : Where([&](const Timeline& timeline) { return timeline.id == id; })) tween.Kill(complete);
}

void Kill(const Object& owner, bool complete) {
  for (const Tween& tween : Where([&](const Timeline& timeline) { return timeline.owner == owner.Id(); }))
    tween.Kill(complete);
}

std::vector<Tween> All() {
  return Where([](const Timeline&) { return true; });
}

void Advance() {
  auto& timelines = RunStatic<Playing>().timelines;
  // Callbacks may start animations, which would move the vector's elements during the loop. The
  // copy keeps each timeline alive meanwhile, and new ones wait for the next Advance.
  const auto present = timelines;
  for (const auto& timeline : present) {
    if (timeline->isNested || timeline->isPaused || IsIdleAndHidden(*timeline)) continue;
    timeline->elapsed += (timeline->isUnscaled ? Time::UnscaledDelta() : Time::Delta()) * timeline->timeScale;
    try {
      timeline->Seek(timeline->elapsed);
    } catch (const std::exception& error) {
      // An exception ends only the animation that threw it; the others still move on.
      Log::Write(LogType::Exception, error.what());
      timeline->Kill();
    }
    if (timeline->isComplete) timeline->Kill();
  }
  std::erase_if(timelines, [](const auto& timeline) { return timeline->isNested || timeline->IsOver(); });
}

}  // namespace Vorn::Tweens
