/*
 * Owners are destroyed, switched off or unloaded while their callbacks, routines, tweens and
 * subscriptions are under way. Whatever is started on a component ends with it, and a Ref to it
 * turns null even if its memory slot gets a new tenant. The remaining tests fix the order of calls
 * within a frame, keep one failing callback from stopping the others, and follow values through
 * streams and from another thread.
 */
#include <thread>

#include "engine/anim/Rig.h"
#include "engine/base/MainThread.h"
#include "engine/base/Stream.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Template.h"
#include "engine/tween/Motion.h"
#include "support/fixtures/GameTest.h"

namespace Vorn {
namespace {
using Lifetime = EngineTest;
using Trace = std::vector<std::string>;

// Writes each lifecycle call into a trace owned by the test, which must outlive the component
// because only a reference is held.
struct Tracer : Component {
  explicit Tracer(Trace& into) : trace(into) {}
  void Awake() override { trace.emplace_back("awake"); }
  void OnEnable() override { trace.emplace_back("enable"); }
  void Start() override { trace.emplace_back("start"); }
  void Update() override { trace.emplace_back("update"); }
  void LateUpdate() override { trace.emplace_back("late"); }
  void OnDisable() override { trace.emplace_back("disable"); }
  void OnDestroy() override { trace.emplace_back("destroy"); }
  Routine Note() {
    co_await NextFrame();
    trace.emplace_back("routine");
    co_await EndOfFrame();
    trace.emplace_back("end");
  }
  Trace& trace;
};

// Has no end of its own: it stops only when its owner stops it or the action throws.
Routine EveryFrame(Action action) {
  while (true) {
    co_await NextFrame();
    action();
  }
}
// Adds a second coroutine level, so that destruction and exceptions have to pass through an inner
// routine to the outer one.
Routine Nested(Action action) { co_await EveryFrame(std::move(action)); }

TEST_F(Lifetime, AFrameRunsInOrderAndNothingWakesWhileInactive) {
  Trace trace;
  Node& node = NewNode();
  node.SetActive(false);
  auto& tracer = node.Add<Tracer>(trace);
  Frames();
  EXPECT_THAT(trace, IsEmpty());

  node.SetActive(true);
  tracer.StartRoutine(tracer.Note());
  Tweens::DelayedCall(tracer, 0, [&] { trace.emplace_back("tween"); });
  Frames();
  node.Destroy();
  // No frame runs between Destroy and this check, so "disable" and "destroy" are reported at once.
  // Within the frame, routines resume after Update, tweens follow, and LateUpdate comes last
  // before the end-of-frame waits.
  EXPECT_THAT(trace, ElementsAre("awake", "enable", "start", "update", "routine", "tween", "late", "end", "disable",
                                 "destroy"));
}

TEST_F(Lifetime, AnObjectMayBeDestroyedInTheMiddleOfAnythingThatItOwns) {
  Subject<int> subject;
  Signal<> signal;
  // Most ways register the same call more than once, often for the same moment, to show that a
  // second one is dropped when the first destroys the owner.
  const std::map<std::string, std::function<void(Component&, Action)>> ways{
      {"routine", [](Component& owner, Action call) { owner.StartRoutine(Nested(call)); }},
      {"tween",
       [](Component& owner, Action call) { Tweens::Move(owner, {1, 0, 0}, 1).OnUpdate(call).OnComplete(call); }},
      {"sequence",
       [](Component& owner, Action call) {
         Sequence(owner)
             .AppendCallback(call)
             .AppendCallback(call)
             .Append(Tweens::Scale(owner, 2, 0.1f))
             .SetLoops(Forever);
       }},
      {"delayed call",
       [](Component& owner, Action call) {
         for (const float delay : {0.05f, 0.05f, 0.2f}) Tweens::DelayedCall(owner, delay, call);
       }},
      {"subscription",
       [&](Component& owner, Action call) {
         for (int i = 0; i < 2; ++i) subject.Subscribe(owner, [call](int) { call(); });
       }},
      {"signal",
       [&](Component& owner, Action call) {
         for (int i = 0; i < 2; ++i) signal.Connect(owner, call);
       }},
      {"clip",
       [](Component& owner, Action call) {
         AddRig(owner, "rig", {}, {[](Node&) {}, {{"idle", {0.05f}}}}).Play("idle", true, call);
       }},
  };
  for (const auto& [way, start] : ways) {
    for (const bool fromInside : {true, false}) {
      Node& parent = NewNode();
      const Ref owner = &parent.AddChild("child").Add<Component>();
      int calls = 0;
      start(*owner, [&] {
        ++calls;
        // Destroys the parent, so the owner goes as its child while its own callback is still on
        // the stack.
        parent.Destroy();
      });
      if (!fromInside) parent.Destroy();
      // The subject and the signal outlive every owner and keep firing, so a connection left
      // behind would raise the count above the expected 1 or 0.
      for (int frame = 0; frame < 70; ++frame) {
        subject.Push(frame);
        signal.Emit();
        Frames();
      }
      EXPECT_EQ(calls, fromInside ? 1 : 0) << way;
      EXPECT_FALSE(owner) << way;
    }
  }
}

TEST_F(Lifetime, AStaleReferenceStaysNullWhenItsSlotIsReused) {
  const Ref stale = &NewNode();
  stale->Destroy();
  Frames();
  NewNode();
  // Even if the new node sits in the same slot, the old reference must not resolve to it, and
  // using it throws instead of touching the newcomer.
  EXPECT_FALSE(stale);
  EXPECT_THROW(stale->SetActive(true), std::logic_error);
}

TEST_F(Lifetime, AnExceptionIsLoggedAndTheFrameGoesOn) {
  auto& owner = NewNode().Add<Component>();
  int frames = 0;
  const auto failed = owner.StartRoutine(Nested([] { throw std::runtime_error("routine"); }));
  Tweens::DelayedCall(owner, 0, [] { throw std::runtime_error("tween"); });
  owner.StartRoutine(EveryFrame([&] { ++frames; }));
  Frames(3);
  EXPECT_THAT(TakeExceptions(), ElementsAre("routine", "tween"));
  // The exception was thrown in the inner routine, yet it ends the outer one that this handle
  // stands for.
  EXPECT_FALSE(failed.IsRunning());
  owner.GetNode().SetActive(false);
  Frames();
  // A routine doesn't advance while its node is inactive, so the count stays at 3.
  EXPECT_EQ(frames, 3);
}

TEST_F(Lifetime, ASingleLoadReplacesEverySceneButWhatIsKept) {
  for (const char* name : {"A", "B", "C"}) Templates::Register({name, [](Node& scene) { scene.AddChild("thing"); }});
  Scenes::Load("A", LoadMode::Single);
  Scenes::Load("B", LoadMode::Additive);
  Frames();
  const Ref kept = Scenes::Find("A")->Find("thing"), lost = Scenes::Find("B")->Find("thing");
  // Keeps only this node: its scene A is replaced along with B, whose own "thing" is lost.
  Scenes::KeepAcrossLoads(*kept);
  Scenes::Load("C", LoadMode::Single);
  Frames();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(lost);
  EXPECT_EQ(Scenes::Active().name, "C");
}

TEST_F(Lifetime, StreamOperatorsAndPostsFromOtherThreads) {
  const Subject<int> a, b;
  const Subject<bool> stop;
  std::vector<int> seen;
  // Take(2) passes 1 and 2 and completes, and only then is the second part subscribed, so the 10
  // pushed into b earlier is lost. TakeWhile lets 3 and 4 through and ends at 5, while b stays
  // connected through the merge until stop fires.
  a.Take(2).Concat(a.TakeWhile([](int n) { return n < 5; }).Merge(b)).TakeUntil(stop).Subscribe(NewNode(), [&](int n) {
    seen.push_back(n);
  });
  b.Push(10);
  for (int n = 1; n <= 6; ++n) a.Push(n);
  // The dispatcher is fetched here on the main thread, and the copy of b still feeds the same
  // subscribers. After the join the post is queued but not run; 20 arrives only with Pump.
  std::thread([dispatcher = MainThread::Dispatcher(), b] { dispatcher->Post([b] { b.Push(20); }); }).join();
  EXPECT_THAT(seen, ElementsAre(1, 2, 3, 4));
  MainThread::Dispatcher()->Pump();
  stop.Push(true);
  b.Push(30);
  EXPECT_THAT(seen, ElementsAre(1, 2, 3, 4, 20));
}
}  // namespace
}  // namespace Vorn
