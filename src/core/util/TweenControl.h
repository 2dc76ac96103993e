/*
 * Offers one-call animations of a node's place, size, scale, rotation and colour. Most helpers
 * build an animation with Tweens and pass it to Run, which lays the options over it in With and
 * files it as a tweener; jumps, sequences, delayed calls and the getter form of ValueTo go through
 * AddTween instead. The pause and play calls for one node work on a copy of its list, while those
 * for all ask Tweens directly.
 */
#pragma once
#include <map>
#include <optional>

#include "engine/tween/Fades.h"
#include "engine/tween/Motion.h"

namespace Vorn {

// ToEase finds the curve by the enumerator's name and not by its number, so the order is free, but
// each name before the INTERNAL_ ones must also exist in Ease.
enum class EaseType {
  Linear,
  OutBack,
  InBack,
  InOutBack,
  InOutQuad,
  InQuad,
  OutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
  INTERNAL_Zero,
  INTERNAL_Custom,
};
// The values index a Vec3 in Flip, so they have to stay 0, 1 and 2.
enum class NameAxis { numX, numY, numZ };
// Shake casts the value straight to Tweens::Property, so the numbers of the two enums have to
// agree.
enum class ShakeType { ShakeTypePosition, ShakeTypeRotate, ShakeTypeScale };

/// How a managed animation runs.
struct TweenOptions {
  // Has to stay the first field: HightLight and PunchScale fill the options by position, with a
  // callback alone.
  Action onComplete;
  // With sets this on each animation it handles, so one that is given no ease runs linearly.
  EaseType easeType = EaseType::Linear;
  float delay = 0;
  /// The curve of EaseType::INTERNAL_Custom.
  std::function<float(float)> customCurve;
};

/// Starts animations and remembers them by node, so that a node's can be paused or killed together.
/// A node has two lists: its tweeners animate one property; its tweens are jumps and delayed calls.
class TweenControl : public Component {
 public:
  using Options = const TweenOptions&;
  static constexpr const char* NAME = "Tween Control";

  static TweenControl& GetInstance();
  static void Init() { GetInstance(); }
  static Ease ToEase(EaseType type);

  // A copy, empty when the node has no entry, so that callbacks may change the registry while a
  // caller walks the list.
  static std::vector<Tween> GetTween(const Node& node) { return ListOf(GetInstance().m_TweenDic, node); }
  static std::vector<Tween> GetTweener(const Node& node) { return ListOf(GetInstance().m_TweenerDic, node); }
  static Tween AddTween(const Node& node, const Tween& tween);
  static Tween AddSequence(const Node& node, const Sequence& sequence) { return AddTween(node, sequence); }
  static Tween AddTweener(const Node& node, const Tween& tweener);
  // Forgets the lists without calling Kill. Until something new is registered, KillTween and
  // KillTweener then find no entry and return at once.
  static void ClearDic();

  /// These two also kill the node's unmanaged animations, if it has such a list.
  static void KillTweener(const Node& node, bool complete = false) {
    KillList(GetInstance().m_TweenerDic, node, complete);
  }
  static void KillTween(const Node& node, bool complete = false) { KillList(GetInstance().m_TweenDic, node, complete); }
  // Kills the node's whole tween list, jumps included. The registry entry stays, and unmanaged
  // animations are left alone, whereas KillTween takes the entry out and goes on to those.
  static void KillDelayCall(const Node& node, bool complete = false) { Each(GetTween(node), &Tween::Kill, complete); }
  static void KillFadeAnfa(const Node& node, bool complete = false) { Each(GetTweener(node), &Tween::Kill, complete); }
  static void KillSequence(const Node& node);
  static void KillAllTweenTrans(const Node& node, bool complete = false);
  static void KillAll(bool complete = false);
  // Goes by Tweens::All, so animations that were not registered here are paused as well.
  static void PauseAll() { Each(Tweens::All(), &Tween::Pause); }
  static void PlayAll() { Each(Tweens::All(), &Tween::Play); }
  static void PauseTween(const Node& node) { Each(GetTween(node), &Tween::Pause); }
  static void PlayTween(const Node& node) { Each(GetTween(node), &Tween::Play); }
  static void PauseTweener(const Node& node) { Each(GetTweener(node), &Tween::Pause); }
  static void PlayTweener(const Node& node, const Action& onComplete = {});
  static void SetTimeScaleTrans(const Node& node, float value);

  static Tween DelayCall(const Node& node, float delay, Action action, Action onComplete = {},
                         bool ignoreTimeScale = false);

  static Tween Move(Node& n, Vec3 to, float time, Options o = {}) { return Run(n, Tweens::Move(n, to, time), o); }
  static Tween MoveLocal(Node& n, Vec3 to, float time, Options o = {}) {
    return Run(n, Tweens::MoveLocal(n, to, time), o);
  }
  static Tween MoveRect(Node& n, Vec2 to, float time, Options o = {}) {
    return Run(n, Tweens::MoveAnchored(n, to, time), o);
  }
  // Other names for MoveRect; a loop has to be asked for with SetLoops on the result. Default
  // arguments do not carry over to a reference, so calls by these names must pass `o`.
  static constexpr auto &MoveRectLoop = MoveRect, &MoveRectXY = MoveRect, &MoveRectNew = MoveRect;
  static constexpr auto& MoveRect2 = Move;
  // Here x is a world coordinate; MoveRectX2 leaves the space to the default of MoveAxis.
  static Tween MoveRectX(Node& n, float x, float time, Options o = {}) {
    return Run(n, Tweens::MoveAxis(n, 0, x, time, Tweens::Space::World), o);
  }
  static Tween MoveRectY(Node& n, float y, float time, Options o = {}) {
    return Run(n, Tweens::MoveAxis(n, 1, y, time, Tweens::Space::World), o);
  }
  static Tween MoveRectX2(Node& n, float x, float time, Options o = {}) {
    return Run(n, Tweens::MoveAxis(n, 0, x, time), o);
  }
  static Tween MoveRectY2(Node& n, float y, float time, Options o = {}) {
    return Run(n, Tweens::MoveAxis(n, 1, y, time), o);
  }
  static Tween ChangeRectSize(Node& n, Vec2 size, float time, Options o = {}) {
    return Run(n, Tweens::Resize(n, size, time), o);
  }
  // Filed through AddTween and not Run, so PauseTween finds it and PauseTweener does not.
  static Tween Jump(Node& n, Vec3 to, float power, int jumps, float time, bool snapping = false, Options o = {}) {
    return AddTween(n, With(Tweens::Jump(n, to, power, jumps, time, Tweens::Space::World, snapping), o));
  }
  /// Of the anchored position: z stays.
  static Tween JumpRect(Node& n, Vec2 to, float power, int jumps, float time, bool snapping = false, Options o = {}) {
    return AddTween(n,
                    With(Tweens::Jump(n, {to, n.position.z}, power, jumps, time, Tweens::Space::Local, snapping), o));
  }
  static Tween PunchPosition(Node& node, Vec3 target, float duration, Options o = {});
  /// An arc: one anchored axis goes straight while the other rises to the peak and falls.
  static Tween MoveFollowBenzier(Node& n, Vec2 peak, Vec2 end, float timeUp, float timeDown, Action done = {}) {
    return Arc(n, 1, peak, end, timeUp, timeDown, std::move(done));
  }
  // Here x goes to peak.x and then to end.x, while y runs straight to end.y; peak.y is not used.
  static Tween MoveFollowBenzierHorizontal(Node& n, Vec2 peak, Vec2 end, float timeUp, float timeDown,
                                           Action done = {}) {
    return Arc(n, 0, peak, end, timeUp, timeDown, std::move(done));
  }
  static Tween Shake(Node& node, float time, float strength, int vibrato, ShakeType type, float randomness = 90,
                     bool snapping = false, bool fadeOut = true, Options o = {});

  static Tween Scale(Node& n, Vec3 to, float time, Options o = {}) { return Run(n, Tweens::Scale(n, to, time), o); }
  static Tween ScaleFromZero(Node& n, float time, Options o = {}) { return ScaleFromZero(n, Vec3(1), time, o); }
  static Tween ScaleFromZero(Node& node, Vec3 to, float time, Options o = {});
  static Tween ScaleFromOne(Node& node, float time, Options o = {});
  static Tween PunchScale(Node& node, Vec3 punch, float duration, int vibrato, float elasticity, int loop,
                          LoopType loopType, Action onComplete = {});
  /// Pulses without end, or for `timeHightLight` seconds.
  static void HightLight(Node& node, float scaleBegin, float scaleEnd, float timePerScale,
                         std::optional<float> timeHightLight = {}, float scaleAfter = 1, Action callback = {});

  /// With `loop`, turns about its own axis again and again; without, adds the turns to its angles once.
  static Tween Flip(Node& node, NameAxis axis, int turns, float time, bool loop, Options o = {});
  static Tween LocalRotateY(Node& n, float cycle, float time, int dir, Options o = {}) {
    return Run(n, Tweens::RotateBy(n, EulerAngles(n.rotation) + Vec3(0, cycle * dir, 0), time), o);
  }
  static Tween LocalRotateLoopY(Node& n, float cycle, float time, int dir, Options o = {}) {
    return LocalRotateY(n, cycle, time, dir, o).SetLoops(Forever);
  }
  static Tween LocalRotateLoop(Node& n, float cycle, float time, int dir, Options o = {}) {
    return Run(n, Tweens::RotateBy(n, EulerAngles(n.rotation) + Vec3(0, 0, cycle * dir), time), o).SetLoops(Forever);
  }
  static Tween LocalRotate(Node& node, Vec3 angle, float duration, Options o = {});
  // Hands over the end as one rotation, where LocalRotate moves through the angles themselves and
  // so can make several full turns.
  static Tween LocalRotateFast(Node& n, Vec3 angle, float time, Options o = {}) {
    return Run(n, Tweens::Rotate(n, Euler(angle), time), o);
  }

  // Only the alpha of `end` is used.
  static Tween FadeAnfa(Graphic& g, Color end, float time, Options o = {}) {
    return Run(g, Tweens::Fade(g, end.a, time), o);
  }
  static constexpr auto& FadeAnfaText = FadeAnfa;
  static Tween ColorTo(Graphic& g, Color end, float time, Options o = {}) {
    return Run(g, Tweens::Tint(g, end, time), o);
  }
  static Tween ValueTo(Node& n, std::function<void(float)> set, float start, float end, float time, Options o = {}) {
    return Run(n, Tweens::Value(n, start, end, time, std::move(set)), o);
  }
  static Tween ValueTo(Node& node, std::function<float()> get, std::function<void(float)> set, float end,
                       float duration, Action onUpdate, Options o = {});

 private:
  using Registry = std::map<ObjectId, std::vector<Tween>>;
  // `call` points to a member of Tween. Default arguments do not apply through such a pointer, so
  // Kill has to be given `complete`. The arguments are copied for each tween, so one callback can
  // serve them all.
  template <class Call, class... Args>
  static void Each(const std::vector<Tween>& tweens, Call call, Args... args) {
    for (const Tween& tween : tweens) (tween.*call)(args...);
  }
  static std::vector<Tween> ListOf(const Registry& registry, const Node& node);
  static Tween Add(Registry& registry, const Node& node, const Tween& tween);
  /// A registered animation that ends leaves its node's tweener or tween list.
  static void OnKillFuntion(ObjectId tr);
  static void OnKillFuntionTween(ObjectId tr);
  static void RemoveEnded(Registry TweenControl::* registry, ObjectId tr);
  static void KillList(Registry& registry, const Node& node, bool complete);
  // `o` is often a temporary of the caller's, so it must not be kept by reference. INTERNAL_Custom
  // uses the curve only when there is one; otherwise ToEase gives Ease::Custom.
  static Tween With(const Tween& tween, Options o) {
    const Tween eased = o.easeType == EaseType::INTERNAL_Custom && o.customCurve ? tween.SetEase(o.customCurve)
                                                                                 : tween.SetEase(ToEase(o.easeType));
    return eased.SetDelay(o.delay).OnComplete(o.onComplete);
  }
  static Tween Run(const Node& node, const Tween& tween, Options o) { return AddTweener(node, With(tween, o)); }
  static Tween Arc(Node& node, int arcAxis, Vec2 peak, Vec2 end, float timeUp, float timeDown, Action done);

  // Keyed by id and not by pointer, so that an entry can outlast its node until Add clears it out.
  // An entry may hold an empty list once its animations have ended.
  Registry m_TweenerDic, m_TweenDic;
};

}  // namespace Vorn
