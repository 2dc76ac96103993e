/*
 * Runs animation players, page dots, staged reveals, group fades and scrolling lists, and checks
 * what they show after known waits or jumps. The list tests share a row template that carries a
 * CellView, and the height they give NewList() sets how many rows come into sight. That in turn
 * decides which cells are filled and when a loader asks for more.
 */
#include "core/ui/lists/PagedLoaders.h"
#include "core/ui/lists/UIScrollIndices.h"
#include "core/ui/widgets/RewardUI.h"
#include "core/ui/widgets/SequentialObjectAnimation.h"
#include "core/ui/widgets/SkeletonAnimOT.h"
#include "core/ui/widgets/SpriteGroup.h"
#include "support/fixtures/GameTest.h"

namespace Vorn {
namespace {
struct Widgets : EngineTest {
  const Template row{"Row", [](Node& node) { node.Add<CellView>(); }};
  static ListScroller& NewList(float height) {
    return NewCanvas().AddChild("list", At({}, {500, height})).Add<ListScroller>();
  }
};

TEST_F(Widgets, AnimationCallbacksAreKeptByNameUntilReplaced) {
  NewNode().Add<SkeletonAnimOT>().SetAnimation("open", false);
  EXPECT_TRUE(HasLogged("null skeleton"));

  // Rigs that get their clips later in the frame that they wake in, and never.
  Node& node = NewNode();
  Rig& rig = AddRig(node, "rig", {}, {});
  auto& player = node.Add<SkeletonAnimOT>();
  AddRig(NewNode(), "rig", {}, {}).GetNode().Parent()->Add<SkeletonAnimOT>();
  rig.SetData({[](Node&) {}, {{"open", {0.1f}}}});
  Frames();
  EXPECT_TRUE(HasLogged("add fail!!"));
  int starts = 0, ends = 0;
  player.SetAnimation("open", true, [&] { ++ends; }, [&] { ++starts; });
  // Laps of 0.1 seconds end at 0.1 and 0.2, so 0.25 seconds see two ends but only one start.
  Wait(0.25);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, 2) << "once a lap";
  // Setting the same name without callbacks replaces the earlier pair with none, so the sum stays
  // at 1 + 2 = 3.
  player.SetAnimation("open", false);
  Wait(0.25);
  EXPECT_EQ(starts + ends, 3);
}

TEST_F(Widgets, PageDotsShrinkGrowAndStartFromTheFirst) {
  auto& dots = NewCanvas().Instantiate<UIScrollIndices>(Placement{});
  // One widget is set up again for each count, so it has to add dots and take them away. Each pass
  // leaves the last dot current, and the next must start from the first again.
  for (const int count : {3, 5, 2, 5}) {
    dots.InitUIScrollIndices(count, true);
    const auto shown = dots.GetNode().GetAllInChildren<Indic>();
    ASSERT_EQ(shown.size(), count);
    for (const Indic* dot : shown) EXPECT_EQ(dot->IsCurrent(), dot == shown.front());

    dots.SetIndex(count - 1);
    dots.UpdatePercent(0.6f);
    EXPECT_FLOAT_EQ(shown.back()->Fill(), 0.6f);
    // A fill as small as 0.02 is shown as empty.
    dots.UpdatePercent(0.02f);
    EXPECT_EQ(shown.back()->Fill(), 0);
  }
}

TEST_F(Widgets, StepsPopInOneAfterAnotherToTheirFullSizeEvenWhenRestarted) {
  struct Enables : Component {
    int count = 0;
    void OnEnable() override { ++count; }
  };
  auto& animation = NewNode().Add<SequentialObjectAnimation>();
  Node &first = NewNode(), &second = NewNode(), &third = NewNode();
  third.scale = Vec3(2);
  const Enables& enables = third.Add<Enables>();
  animation.steps = {{{&first}}, {{&second}}, {{&third}}};
  Wait(0.15);
  EXPECT_GT(first.scale.x, second.scale.x);
  EXPECT_GT(second.scale.x, 0);
  EXPECT_EQ(third.scale.x, 0);
  // Restarts with the second node part-grown and the third still at 0. Taking those scales as the
  // full sizes would keep the nodes from reaching 1 and 2.
  animation.ShowAnimation();
  Wait(0.6);
  EXPECT_EQ(second.scale.x, 1);
  EXPECT_EQ(third.scale.x, 2);
  EXPECT_EQ(enables.count, 3) << "every run hides the elements before it shows them";
}

TEST_F(Widgets, ASpriteGroupFadesHiddenImagesToo) {
  auto& group = NewNode().Add<SpriteGroup>();
  EXPECT_FALSE(group.DOFade(0, 1).IsActive());
  const Image &shown = AddImage(group, "shown", {}, {}), &hidden = AddImage(group, "hidden", {}, {});
  hidden.GetNode().SetActive(false);
  Frames();
  group.DOFade(0.25f, 0.1f);
  Wait(0.2);
  EXPECT_FLOAT_EQ(shown.color.a, 0.25f);
  EXPECT_FLOAT_EQ(hidden.color.a, 0.25f);
}

TEST_F(Widgets, ADelegateFillsOnlyTheCellsInSight) {
  ListScroller& list = NewList(250);
  ExtendTeamPanelListScrollerDelegate<CellView, std::string> delegate;
  list.SetDelegate(delegate);
  std::vector<int> filled;
  // The first pass has no cells and fills none. In the second, a view of 250 with rows of 100
  // shows two rows and half of a third, hence 0, 1 and 2 out of 50.
  for (const int cells : {0, 50}) {
    delegate.Init(100, cells, row, "team", [&](CellView&, int index) { filled.push_back(index); });
    list.ReloadData();
  }
  EXPECT_THAT(filled, ElementsAre(0, 1, 2));
}

TEST_F(Widgets, ALoaderAsksForEachPageOnceAsTheScrollNearsItsEnd) {
  ListScroller& list = NewList(260);
  ListScrollerSmartLoaderController<CellView, int> loader;
  std::vector<int> asked, line;
  int waits = 0;
  loader.Init(list, row);
  loader.InitAction([&](int page) { asked.push_back(page); }, [&](CellView&, int, const auto& items) { line = items; },
                    [&] { ++waits; });
  loader.StartLoadData();
  loader.OnLoadDone(0, 1, 30, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  // A row takes four items, so the total of 30 makes 8 cells, although only 10 items have arrived.
  EXPECT_EQ(list.NumberOfCells(), 8);
  EXPECT_THAT(asked, ElementsAre(0));

  list.JumpToDataIndex(1);
  list.JumpToDataIndex(2);
  // Both jumps come near the end of what is loaded, but page 1 is asked for once, as its answer is
  // still due.
  EXPECT_THAT(asked, ElementsAre(0, 1));
  EXPECT_THAT(line, ElementsAre(8, 9));

  loader.OnLoadDone(1, 1, 30, {8, 9, 10, 11});
  EXPECT_THAT(line, ElementsAre(8, 9, 10, 11)) << "no repeats, and the list stays where it was";
  // Twelve items fill rows 0 to 2, so row 3 has nothing to show yet: the waiting callback runs,
  // and no further page is asked for.
  list.JumpToDataIndex(3);
  EXPECT_EQ(waits, 1);
  EXPECT_THAT(asked, ElementsAre(0, 1));
}
}  // namespace
}  // namespace Vorn
