/*
 * Tweens, sequences, rigs and particle systems are started on nodes of a running engine, stepped
 * with Wait, and judged by where the nodes stand afterwards. Waits add up within a test, so each
 * expected number follows from the total time since the animation began. Values in mid-flight get
 * a tolerance, while final values are mostly compared exactly, because an animation must land on
 * its target.
 */
#include "engine/Time.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Rig.h"
#include "engine/base/EnumName.h"
#include "engine/tween/Motion.h"
#include "support/fixtures/GameTest.h"

namespace Vorn {
namespace {
using Animation = EngineTest;

TEST(Easing, EveryCurveIsContinuousFromZeroToOne) {
  // Neighbouring samples a thousandth apart may differ by 0.05 at most. Ease::Zero is left out
  // because it jumps straight to 1.
  for (const auto& [ease, name] : Enumerators<Ease>())
    for (int step = 0; step < 1000 && ease != Ease::Zero; ++step)
      ASSERT_NEAR(Evaluate(ease, step / 1000.f), Evaluate(ease, (step + 1) / 1000.f), 0.05) << name << " at " << step;
  EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1);
  EXPECT_EQ(Evaluate(Ease::Zero, 0.001f), 1) << "at its end at once";
}

TEST_F(Animation, ASequenceChainsJoinsAndGrowsWhileItPlays) {
  Node& node = NewNode();
  bool isDone = false;
  // The scale is joined, so it starts with the move and is done at 0.5 s, when the linear move is
  // halfway at x = 5.
  const Sequence chain = Sequence(node)
                             .Append(Tweens::MoveLocal(node, {10, 0, 0}, 1).SetEase(Ease::Linear))
                             .Join(Tweens::Scale(node, 3, 0.5f));
  chain.OnComplete([&] { isDone = true; });
  Wait(0.5);
  EXPECT_NEAR(node.position.x, 5, 0.01);
  EXPECT_EQ(node.scale.x, 3);
  // Appended at 0.5 s, the jump runs from 1 s to 2 s and puts off completion. At 1.5 s it is
  // halfway from 10 to 20 and at its full height of 2.
  chain.Append(Tweens::Jump(node, {20, 0, 0}, 2, 1, 1));
  Wait(1);
  EXPECT_NEAR(node.position.x, 15, 0.01) << "the jump starts where the move ended";
  EXPECT_NEAR(node.position.y, 2, 0.01);
  EXPECT_FALSE(isDone);
  Wait(0.5);
  EXPECT_TRUE(isDone);
  EXPECT_EQ(node.position, Vec3(20, 0, 0));
}

TEST_F(Animation, DelaysLoopsIdsAndUnscaledTime) {
  const Node& owner = NewNode();
  float yoyo = -1, killed = 0, completed = 0;
  int laps = 0;
  Tweens::Value(owner, 0, 1, 1, [&](float v) { yoyo = v; })
      .SetEase(Ease::Linear)
      .SetDelay(0.5f)
      .SetLoops(2, LoopType::Yoyo)
      .SetUnscaled();
  Sequence(owner).AppendInterval(0.5).AppendCallback([&] { ++laps; }).SetLoops(3).SetUnscaled();
  Tweens::Field(owner, killed, 1.f, 1).SetId("a");
  Tweens::Field(owner, completed, 1.f, 1).SetId("b");
  Time::SetScale(0);
  Wait(0.25);
  EXPECT_EQ(yoyo, -1);
  Wait(2);
  // At 2.25 s the delay took 0.5 and the way up 1, so the way back is three quarters done: 1 -
  // 0.75 = 0.25.
  EXPECT_NEAR(yoyo, 0.25, 0.01);
  EXPECT_EQ(laps, 3);
  Tweens::Kill("a");
  // Time stood still for both fields, so a plain kill leaves 0, while this one first puts the
  // value at its end, 1.
  Tweens::Kill("b", true);
  Time::SetScale(1);
  Wait(2);
  EXPECT_THAT((std::array{yoyo, killed, completed}), ElementsAre(0, 0, 1));
}

TEST_F(Animation, PunchAndShakeComeToRestAndAPathPassesItsPoints) {
  Node &punched = NewNode(), &shaken = NewNode(), &walker = NewNode();
  Tweens::Punch(punched, Tweens::Property::Scale, Vec3(0.5f), 1);
  Tweens::Shake(shaken, Tweens::Property::Position, 1, 2);
  Tweens::Path(walker, {{1, 0, 1}, {2, 0, 0}}, 0.2f, true).SetEase(Ease::Linear);
  Wait(0.1);
  EXPECT_NEAR(punched.scale.x, 1.5, 0.01);
  EXPECT_NEAR(glm::length(shaken.position.Get()), 2, 0.01);
  // Both legs of the path are equally long, so half of its 0.2 s ends at the middle point.
  EXPECT_LT(glm::distance(walker.position.Get(), Vec3{1, 0, 1}), 0.01);
  Wait(1);
  EXPECT_EQ(punched.scale, Vec3(1));
  EXPECT_EQ(shaken.position, Vec3(0));
  EXPECT_EQ(walker.position, Vec3(2, 0, 0));
}

TEST_F(Animation, ARigPlaysClipsFromItsSetupPoseAndSwapsSkins) {
  const auto build = [](Node& root) {
    root.AddChild("arm", At({5, 0}, {}));
    root.AddChild("hat");
  };
  // Keys are offsets from the setup pose: the arm is built at 5 and the last key adds 10, which
  // gives 15. A skin lists the nodes that it shows, so "plain" hides the hat.
  Rig& rig = AddRig(NewNode(), "rig", {},
                    {build,
                     {{"wave", {1, {{"arm", Channel::X, {{0, 0}, {1, 10, Ease::Linear}}}}, {{0.5f, "hit"}}}}},
                     {{"plain", {}}, {"party", {"hat"}}},
                     "plain"});
  std::vector<std::string> heard;
  for (auto* signal : {&rig.onStart, &rig.onEvent, &rig.onComplete})
    signal->Connect(rig, [&](const std::string& name) { heard.push_back(name); });
  const Node &arm = *rig.GetNode().Find("arm"), &hat = *rig.GetNode().Find("hat");
  rig.Play("wave");
  Wait(2);
  EXPECT_EQ(arm.position.x, 15);
  EXPECT_THAT(heard, ElementsAre("wave", "hit", "wave"));
  rig.Clear();
  EXPECT_EQ(arm.position.x, 5);
  EXPECT_FALSE(hat.IsActiveSelf());
  rig.SetSkin("party");
  EXPECT_TRUE(hat.IsActiveSelf());
}

TEST_F(Animation, ParticlesOutliveAStop) {
  auto& particles = NewNode().Add<ParticleSystem>(ParticleSettings{.rate = 30});
  particles.Play();
  Wait(2);
  particles.Stop();
  Wait(0.5);
  // A stopped system emits no more but counts as playing until its last particle has died.
  EXPECT_TRUE(particles.IsPlaying());
  Wait(0.6);
  EXPECT_FALSE(particles.IsPlaying());
}
}  // namespace
}  // namespace Vorn
