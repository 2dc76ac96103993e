/*
 * Exercises the shared helpers: text and number formatting, weighted chance, list queries, node
 * pools, tweens and picture loading. The pool and the tween helper are reached through static
 * calls that name a template or a node, so the counts a test expects depend on what its earlier
 * lines left there. Wait() moves the tweens on, and their values are read both midway and at the
 * end.
 */
#include "core/storage/LoadResource.h"
#include "core/text/CurrencyFormat.h"
#include "core/text/FormattedStringBuilder.h"
#include "core/text/StringHelper.h"
#include "core/util/ComponentMap.h"
#include "core/util/Direction.h"
#include "core/util/LinqHelper.h"
#include "core/util/MathHelper.h"
#include "core/util/ObjectPool.h"
#include "core/util/RandomPro.h"
#include "core/util/TweenControl.h"
#include "kit/LocalizationWrapper.h"
#include "kit/Text.h"
#include "support/fixtures/GameTest.h"

namespace Vorn {
namespace {
using Utilities = EngineTest;

TEST_F(Utilities, Texts) {
  // Amounts up to 9999 are written in full. From 10000 on they keep three figures and a unit, so
  // the number of decimals varies: 12.3k, 250k, 1.50m.
  for (const auto& [amount, text] : {std::pair(9999, "9999"),
                                     {10000, "10.0k"},
                                     {12345, "12.3k"},
                                     {250000, "250k"},
                                     {1500000, "1.50m"},
                                     {2000000000, "2.00b"}})
    EXPECT_EQ(CurrencyFormat::FormatMoney(amount), text);
  for (const auto& [seconds, text] : {std::pair(59, "0:59"), {3599, "59:59"}, {3600, "1h 00m"}, {86400, "1d 00h"}})
    EXPECT_EQ(CurrencyFormat::FormatTime(seconds), text);

  EXPECT_EQ(StringHelper::RemoveBetweenParenthesis("a (b) c"), "a  c");
  EXPECT_EQ(StringHelper::RemoveBetweenParenthesis("a () c"), "a () c");
  // The closing mark is looked for after the opening one, so the stray one at the start is passed
  // over. The last argument keeps the marks in the result.
  EXPECT_EQ(StringHelper::GetBetweenString("]a[b]", "[", "]", true), "[b]");
  // Parts compare as numbers, so 10 is above 9, although as text "1.10" sorts first. Where the
  // shared parts are equal, the version with fewer parts is the lower.
  EXPECT_TRUE(CompareVersion::IsHigher("1.10", "1.9") && CompareVersion::IsLower("1.2", "1.2.0"));
  EXPECT_THROW(CompareVersion::IsEqual("1", "1.0"), std::invalid_argument);
  // The tag that is added first ends up outermost.
  EXPECT_EQ(StringFormatter::FormattedStringBuilder("x").Bold().Red().ToString(), "<b><color=red>x</color></b>");

  auto& label = NewNode().Add<Label>();
  LocalizationWrapper::Translation(label, "old");
  // The third argument goes behind the text and the fourth in front of it. This call also replaces
  // the label's entry for "old" instead of adding a second.
  LocalizationWrapper::Translation(label, "term", ">", "<");
  EXPECT_EQ(label.text, "<term>");
  EXPECT_EQ(LocalizationWrapper::ListTextTransInfo().size(), 1u);
  label.GetNode().Destroy();
  LocalizationWrapper::Translation(kit::AddText(NewNode(), "caption", {}, "Play", {}), "Play");
  EXPECT_EQ(LocalizationWrapper::ListTextTransInfo().size(), 1u) << "one entry a label, and none for one gone";

  Kill();
  // The decimal separator belongs to the device's setup, so it takes a new launch to change it.
  options.configure = [](Platform&, DeviceInfo& device) { device.decimalSeparator = ","; };
  Launch();
  EXPECT_EQ(CurrencyFormat::FormatMoney(12345), "12,3k");
}

TEST_F(Utilities, NumbersAndChance) {
  // Halves round up, toward positive infinity, so -2.5 gives -2. Rounding halves to even would
  // turn 2.5 into 2.
  for (const auto& [value, rounded] : {std::pair(2.5f, 3), {3.5f, 4}, {-2.5f, -2}, {2.4f, 2}})
    EXPECT_EQ(MathHelper::RoundCeilToInt(value), rounded);
  EXPECT_EQ(MathHelper::RepeatInt(4, -7), -2);

  RandomPro random(1);
  std::set<int> drawn;
  int heavy = 0;
  for (int i = 0; i < 1000; ++i) {
    drawn.insert(random.RangeFromTo(3, 5));
    // Adds up the drawn indices. Index 0 adds nothing and index 2 has no weight, so the sum counts
    // the draws of index 1: about 1000 * 3 / 4 = 750.
    heavy += RandomUtils::WeightRandom({1, 3, 0});
    ASSERT_EQ(MathHelper::GetRandomIndexByRatioList(std::vector{0, 0, 5}, 3), 2);
    // The list names the indices to leave out: without 0 and 2, only 1 remains of the three.
    ASSERT_EQ(MathHelper::GetRandomIndexByList({0, 2}, 3), 1);
    ASSERT_EQ(Linq::LinqHelper::RandomTurnDirection(Direction::Up, 1), Direction::Right);
    ASSERT_EQ(Linq::LinqHelper::RandomTurnDirection(static_cast<Direction>(7), 0), Direction::Left);
  }
  EXPECT_THAT(drawn, ElementsAre(3, 4, 5));
  EXPECT_NEAR(heavy, 750, 60);
  EXPECT_FALSE(random.SampleWhere(std::vector{1, 3}, [](int n) { return n == 2; }));

  // This seed's first draw is the whole range, which no weight passes.
  MathHelper::SetRandomSeed(63433462);
  EXPECT_EQ(RandomUtils::WeightRandom({1, 1}), 0);
}

TEST_F(Utilities, Collections) {
  using namespace Linq::LinqHelper;
  // The 9 in results must be gone after Select(), which replaces what the list held.
  std::vector items{3, 1, 2}, results{9};
  const auto negated = [](int n) { return -n; };
  EXPECT_THAT(Select(OrderBy(items, negated), results, negated), ElementsAre(-3, -2, -1));
  // OrderBy() has sorted items in place to 3, 2, 1, which is why the 2 is found at index 1 and not
  // at 2.
  EXPECT_THAT((std::tuple{Max(items, negated), Sum(items, negated), FindIndex(items, [](int n) { return n == 2; })}),
              testing::FieldsAre(-1, -6, 1));
  EXPECT_THROW(Min(std::vector<int>(), negated), std::out_of_range);

  ComponentMap<int> map;
  const int* first = &map.AddNew(1);
  EXPECT_THROW(map.AddNew(1), std::invalid_argument);
  map.RemoveAll();
  // RemoveAll() keeps the objects for reuse, so the next AddNew() returns the same address under
  // another key.
  EXPECT_EQ(&map.AddNew(2), first);
  EXPECT_THAT(map.GetListObjID(), ElementsAre(2));
}

TEST_F(Utilities, ThePoolReusesWhatItHandedOutAndDestroysTheRest) {
  int built = 0;
  const Template pooled{"pooled", [&](Node&) { ++built; }}, loose{"loose", [](Node&) {}};
  ObjectPool::CreatePool(pooled, 2);
  // The pool holds two, so the third spawn has to build one more. That makes three built, and all
  // three are parked after RecycleAll().
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(ObjectPool::Spawn(pooled).IsActiveSelf());
  ObjectPool::RecycleAll();
  EXPECT_THAT((std::array{built, ObjectPool::CountAllPooled(), ObjectPool::CountSpawned(pooled)}),
              ElementsAre(3, 3, 0));
  // Destroys a parked node behind the pool's back. The next spawn must pass over it and hand out a
  // live one.
  ObjectPool::GetPooled(pooled).front()->Destroy();
  EXPECT_TRUE(ObjectPool::Spawn(pooled).IsAlive());

  const Ref stray = &ObjectPool::Spawn(loose);
  // No pool was created for this template and none is named here, so recycling destroys the node.
  ObjectPool::Recycle(*stray);
  EXPECT_FALSE(stray);

  Node& adopted = ObjectPool::Spawn(loose);
  const int parked = ObjectPool::CountPooled(pooled);
  // Naming a template parks the node in that template's pool, even though it came from another.
  // The second call finds it already there and must not add it again, or two spawns could share
  // one node.
  for (int twice = 0; twice < 2; ++twice) ObjectPool::Recycle(adopted, pooled);
  EXPECT_EQ(ObjectPool::CountPooled(pooled), parked + 1);
  EXPECT_FALSE(adopted.IsActiveSelf());
  const Template fresh{"fresh", [](Node&) {}};
  // Here the named template has no pool yet, and recycling into it starts one.
  ObjectPool::Recycle(ObjectPool::Spawn(fresh), fresh);
  EXPECT_EQ(ObjectPool::CountPooled(fresh), 1);
}

TEST_F(Utilities, ThePoolFillsTheListsThatItIsGivenAndServesComponents) {
  const Template labelled{"labelled", [](Node& node) { node.Add<Label>(); }};
  ObjectPool::CreatePool(labelled, 3);
  Label& spawned = ObjectPool::Spawn<Label>(labelled);
  ObjectPool::Nodes listed{&NewNode()};
  // With true, the spawned node is added behind the one already listed, which makes 2. Without it,
  // the list is replaced.
  EXPECT_EQ(ObjectPool::GetSpawned(labelled, listed, true).size(), 2u);
  EXPECT_THAT(ObjectPool::GetSpawned(labelled, listed), ElementsAre(&spawned.GetNode()));
  std::vector<Label*> labels{&spawned};
  EXPECT_EQ(ObjectPool::GetPooled(labelled, labels).size(), 2u);
  // One of the three is spawned, so two are parked. Appending them to the two already listed gives
  // 4.
  EXPECT_EQ(ObjectPool::GetPooled(labelled, labels, true).size(), 4u);

  ObjectPool::Recycle(spawned);
  EXPECT_EQ((std::pair{ObjectPool::CountPooled<Label>(labelled), ObjectPool::CountSpawned<Label>(labelled)}),
            std::pair(3, 0));
}

TEST_F(Utilities, TheTweenManagerKeepsDelayedCallsApartFromMotion) {
  Node &node = NewNode(), &other = NewNode();
  int calls = 0;
  TweenControl::DelayCall(node, 0.5f, [&] { ++calls; });
  TweenControl::Move(node, {1, 0, 0}, 1);
  // Ends the move but leaves the node's delayed call, which still counts 1. For the other node the
  // delayed call is the one killed, or calls would reach 11.
  TweenControl::KillTweener(node);
  TweenControl::DelayCall(other, 0.5f, [&] { calls += 10; });
  TweenControl::KillDelayCall(other);
  other.SetActive(false);
  TweenControl::ScaleFromZero(other, 1, {.easeType = EaseType::OutBack});
  Wait(0.7);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(node.position.x, 0);
  EXPECT_THAT(TweenControl::GetTween(node), IsEmpty());
  // ScaleFromZero() has switched the inactive node on, and OutBack overshoots its target late in
  // the run, so at 0.7 the scale is above 1. KillAll(true) then completes it at exactly 1.
  EXPECT_TRUE(other.IsActiveSelf() && other.scale.x > 1);
  TweenControl::KillAll(true);
  EXPECT_EQ(other.scale.x, 1);
}

TEST_F(Utilities, TheTweenManagerStartsEachAnimationAsAsked) {
  Node &jumper = NewNode(), &hopper = NewNode(), &flipper = NewNode(), &valued = NewNode();
  hopper.position = Vec3(0, 0, 5);
  flipper.rotation = Euler(0, 0, 90);
  // The last argument snaps to whole numbers, so the jump to 10.4 ends at 10.
  TweenControl::Jump(jumper, {10.4f, 0, 0}, 0, 1, 0.5f, true);
  TweenControl::JumpRect(hopper, {10, 10}, 2, 1, 0.5f);
  TweenControl::Flip(flipper, NameAxis::numX, 1, 1, false);
  float source = 0, zeroEased = 0;
  std::vector<float> written;
  TweenControl::ValueTo(
      valued, [&] { return source; }, [&](float v) { written.push_back(v); }, 10, 1, {}, {.delay = 0.2f});
  // Changed during the delay. The first value written is near 5, so the getter is read when the
  // motion begins, not when ValueTo() is called.
  source = 5;
  TweenControl::ValueTo(valued, [&](float v) { zeroEased = v; }, 0, 10, 1, {.easeType = EaseType::INTERNAL_Zero});
  Wait(0.1);
  EXPECT_EQ(zeroEased, 10);
  Wait(0.4);
  // Halfway through the flip the turn is about the parent's x axis, not the node's own.
  EXPECT_LT(glm::angle(flipper.rotation.Get() * glm::inverse(Euler(180, 0, 90))), 0.2f);
  Wait(0.2);
  EXPECT_EQ(jumper.position.x, 10);
  EXPECT_EQ(hopper.position.Get(), Vec3(10, 10, 5));
  ASSERT_THAT(written, Not(IsEmpty()));
  EXPECT_NEAR(written.front(), 5, 0.5f);
  EXPECT_EQ(TweenControl::ToEase(EaseType::INTERNAL_Custom), Ease::Custom);
}

TEST_F(Utilities, PicturesLoadFromTheResources) {
  const TempFolder folder;
  ASSERT_TRUE(WriteFile(folder.path / "picture.bytes", Bitmap({3, 2}).ToPng()));
  // The binary loader adds the ".bytes" ending itself, while the engine loader finds no picture
  // under the same path.
  EXPECT_EQ(BinaryLoadResource().LoadTexture2D(folder.path / "picture").value().size, Vec2Int(3, 2));
  EXPECT_FALSE(EngineLoadResource().LoadTexture2D(folder.path / "picture"));
}
}  // namespace
}  // namespace Vorn
