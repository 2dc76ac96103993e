/*
 * Registers animations under the id of their node, kills them together and builds those that take
 * several steps. AddTween and AddTweener give each animation a kill handler and file it in one of
 * the manager's two registries; the handler goes through RemoveEnded, which drops what is no
 * longer active. KillList takes the node's entry out before it kills anything, so those handlers
 * find no list to change under it. GetInstance makes the manager on demand, while the handlers
 * look it up without making one.
 */
#include "core/util/TweenControl.h"

#include "engine/base/EnumName.h"
#include "engine/base/RunStatic.h"
#include "engine/log/Log.h"
#include "engine/scene/Scenes.h"

namespace Vorn {

TweenControl& TweenControl::GetInstance() {
  auto& instance = RunStatic<Ref<TweenControl>>();
  if (!instance) instance = &Scenes::Persistent().AddChild(NAME).Add<TweenControl>();
  return *instance;
}

Ease TweenControl::ToEase(EaseType type) {
  if (type == EaseType::INTERNAL_Zero) return Ease::Zero;
  if (type == EaseType::INTERNAL_Custom) return Ease::Custom;
  return ParseEnum<Ease>(EnumName(type)).value();
}

std::vector<Tween> TweenControl::ListOf(const Registry& registry, const Node& node) {
  const auto found = registry.find(node.Id());
  return found == registry.end() ? std::vector<Tween>() : found->second;
}

Tween TweenControl::Add(Registry& registry, const Node& node, const Tween& tween) {
  // Lists of nodes that are gone are dropped before each addition, so that the registry does not
  // grow with every node that was ever animated.
  std::erase_if(registry, [](const auto& entry) { return !entry.first.IsAlive(); });
  return registry[node.Id()].emplace_back(tween);
}

Tween TweenControl::AddTween(const Node& node, const Tween& tween) {
  // The handler keeps the id and not the node, since it may run when the node is gone.
  return Add(GetInstance().m_TweenDic, node, tween.OnKill([tr = node.Id()] { OnKillFuntionTween(tr); }));
}

Tween TweenControl::AddTweener(const Node& node, const Tween& tweener) {
  return Add(GetInstance().m_TweenerDic, node, tweener.OnKill([tr = node.Id()] { OnKillFuntion(tr); }));
}

void TweenControl::OnKillFuntion(ObjectId tr) { RemoveEnded(&TweenControl::m_TweenerDic, tr); }
void TweenControl::OnKillFuntionTween(ObjectId tr) { RemoveEnded(&TweenControl::m_TweenDic, tr); }

// The registry comes as a pointer to member because there may be no manager to take it from. The
// node's entry stays even when its list runs empty.
void TweenControl::RemoveEnded(Registry TweenControl::* registry, ObjectId tr) {
  // The manager itself may be gone at the end of a run.
  TweenControl* instance = RunStatic<Ref<TweenControl>>();
  if (!instance) return;
  const auto found = (instance->*registry).find(tr);
  if (found != (instance->*registry).end())
    std::erase_if(found->second, [](const Tween& tween) { return !tween.IsActive(); });
}

// An entry with an empty list still counts, so the node's unmanaged animations are killed then
// too; without an entry nothing happens.
void TweenControl::KillList(Registry& registry, const Node& node, bool complete) {
  const auto list = registry.extract(node.Id());
  if (!list) return;
  Each(list.mapped(), &Tween::Kill, complete);
  Tweens::Kill(node, complete);
}

void TweenControl::ClearDic() {
  GetInstance().m_TweenDic.clear();
  GetInstance().m_TweenerDic.clear();
}

void TweenControl::KillSequence(const Node& node) {
  if (!GetInstance().m_TweenerDic.contains(node.Id())) return;
  Tweens::Kill(node);
  GetInstance().m_TweenDic.erase(node.Id());
}

void TweenControl::KillAllTweenTrans(const Node& node, bool complete) {
  KillTween(node, complete);
  KillTweener(node, complete);
}

void TweenControl::KillAll(bool complete) {
  Each(Tweens::All(), &Tween::Kill, complete);
  ClearDic();
}

void TweenControl::PlayTweener(const Node& node, const Action& onComplete) {
  // Set on each tweener: with three of them the callback can run three times, with none it does
  // not run at all.
  if (onComplete) Each(GetTweener(node), &Tween::OnComplete, onComplete);
  Each(GetTweener(node), &Tween::Play);
}

void TweenControl::SetTimeScaleTrans(const Node& node, float value) {
  Each(GetTween(node), &Tween::SetTimeScale, value);
  Each(GetTweener(node), &Tween::SetTimeScale, value);
}

Tween TweenControl::DelayCall(const Node& node, float delay, Action action, Action onComplete, bool ignoreTimeScale) {
  // Owned by the manager, so that killing the node's motion leaves it be; it still ends with the node.
  const auto whileThere = [&](Action callback) {
    return callback ? Action(node.Guard(std::move(callback))) : Action();
  };
  // Listed under the node all the same, so KillTween still cancels it.
  return AddTween(node, Tweens::DelayedCall(GetInstance(), delay, whileThere(std::move(action)))
                            .OnComplete(whileThere(std::move(onComplete)))
                            .SetUnscaled(ignoreTimeScale));
}

// Half the time goes out and half comes back: a duration of 1 makes two legs of 0.5.
Tween TweenControl::PunchPosition(Node& node, Vec3 target, float duration, Options o) {
  return Run(node, Tweens::Move(node, target, duration / 2), o).SetLoops(2, LoopType::Yoyo);
}

// `arcAxis` is 0 or 1, so 1 - arcAxis is the other one. With axis 1, peak.y 300, end (200, 0) and
// times 0.4 and 0.6, y reaches 300 at 0.4 and 0 at 1.0, while x, inserted at 0, runs to 200 over
// the full 1.0.
Tween TweenControl::Arc(Node& node, int arcAxis, Vec2 peak, Vec2 end, float timeUp, float timeDown, Action done) {
  return AddTweener(
      node,
      Sequence(node)
          .Append(Tweens::MoveAxis(node, arcAxis, peak[arcAxis], timeUp))
          .Append(Tweens::MoveAxis(node, arcAxis, end[arcAxis], timeDown).SetEase(Ease::InQuad))
          .Insert(0, Tweens::MoveAxis(node, 1 - arcAxis, end[1 - arcAxis], timeUp + timeDown).SetEase(Ease::Linear))
          .OnComplete(std::move(done)));
}

Tween TweenControl::Shake(Node& node, float time, float strength, int vibrato, ShakeType type, float randomness,
                          bool snapping, bool fadeOut, Options o) {
  const auto property = static_cast<Tweens::Property>(type);
  return Run(node, Tweens::Shake(node, property, time, strength, vibrato, randomness, fadeOut, snapping), o);
}

Tween TweenControl::ScaleFromZero(Node& node, Vec3 to, float time, Options o) {
  // Set before SetActive, so that the node does not appear at its old size, not even while a delay
  // runs.
  node.scale = Vec3(0);
  node.SetActive(true);
  return Scale(node, to, time, o);
}

Tween TweenControl::ScaleFromOne(Node& node, float time, Options o) {
  node.scale = Vec3(1);
  return Scale(node, Vec3(0), time, o);
}

Tween TweenControl::PunchScale(Node& node, Vec3 punch, float duration, int vibrato, float elasticity, int loop,
                               LoopType loopType, Action onComplete) {
  return Run(node, Tweens::Punch(node, Tweens::Property::Scale, punch, duration, vibrato, elasticity),
             {std::move(onComplete)})
      .SetLoops(loop, loopType);
}

void TweenControl::HightLight(Node& node, float scaleBegin, float scaleEnd, float timePerScale,
                              std::optional<float> timeHightLight, float scaleAfter, Action callback) {
  node.scale = Vec3(scaleBegin);
  // KillTweener comes first, so that no listed tweener changes the scale afterwards; the callback
  // comes last, so that animations it starts are not killed here.
  const auto finish = [&node, scaleAfter, callback = std::move(callback)] {
    KillTweener(node);
    node.scale = Vec3(scaleAfter);
    if (callback) callback();
  };
  // Each loop is one way: 2 seconds at 0.5 give 4 loops, and 1.7 seconds give 3, as the fraction
  // is cut. Without a time the loops do not end, so `finish` is not reached by completion.
  Scale(node, Vec3(scaleEnd), timePerScale, {finish})
      .SetLoops(timeHightLight ? static_cast<int>(*timeHightLight / timePerScale) : Forever, LoopType::Yoyo);
}

Tween TweenControl::Flip(Node& node, NameAxis axis, int turns, float time, bool loop, Options o) {
  Vec3 degrees(0);
  degrees[static_cast<int>(axis)] = 360.f * turns;
  // Two turns about numY add 720 degrees to y. LocalRotate blends the angles as plain numbers, so
  // the full turns are really made.
  if (!loop) return LocalRotate(node, EulerAngles(node.rotation) + degrees, time, o);
  return Run(node, Tweens::RotateBy(node, degrees, time), o).SetLoops(Forever);
}

Tween TweenControl::LocalRotate(Node& node, Vec3 angle, float duration, Options o) {
  // The start angles are read at the call, before any delay. From 0 to 720, t = 0.5 gives 360.
  return ValueTo(
      node,
      [&node, angle, from = EulerAngles(node.rotation)](float t) { node.rotation = Euler(glm::mix(from, angle, t)); },
      0, 1, duration, o);
}

// Filed with the node's tweens, unlike the form with a fixed start, which Run files with the
// tweeners.
Tween TweenControl::ValueTo(Node& node, std::function<float()> get, std::function<void(float)> set, float end,
                            float duration, Action onUpdate, Options o) {
  // From what the getter gives when the animation begins, after its delay.
  const auto fromNow = [get = std::move(get), set = std::move(set), end]() -> Timeline::Apply {
    const float from = get();
    Log::Info("ValueTo from {}", from);
    // From 10 to 20, t = 0.25 sets 12.5. Capturing by copy keeps `set` and `from` usable after
    // this call has returned.
    return [=](float t) { set(from * (1 - t) + end * t); };
  };
  return AddTween(node, With(Tweens::Custom(node, duration, fromNow), o).OnUpdate(std::move(onUpdate)));
}

}  // namespace Vorn
