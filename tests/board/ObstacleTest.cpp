/*
 * Plays small boards to pin how ice, caps, keys, barriers, bombs and the hammer decide which trays
 * may move and which may be filled. A test adds its trays and doors first and then calls Play,
 * which builds the board from them; from there it acts through drags, taps and blows. Cells are
 * row and column, and a plain tray has four slots, so four cups of its colour fill it. A filled
 * tray leaves the board, and that is also what melts ice, opens caps and frees keys.
 */
#include "board/BoardTest.h"
#include "board/obstacles/BarrierObject.h"
#include "board/obstacles/BoomComponent.h"
#include "board/obstacles/KeyLock.h"
#include "core/config/GameConfig.h"
#include "core/util/ObjectPool.h"

namespace Vorn {
namespace {
using ObstacleTest = BoardTest;

// Needs a block that still has its bomb, since boomObject becomes empty once a hammer has taken
// it.
float BombSeconds(const BlockObject& block) { return block.visual->boomObject->SecondsLeft(); }

TEST_F(ObstacleTest, IceAndACapHoldTraysBackUntilAnotherIsFilled) {
  AddBlock({1, 0}, {Red});
  AddBlock({1, 1}, {Blue}, {.iceCount = 1});
  AddBlock({1, 2}, {Green}, {.isCapActive = true});
  AddDoor({0, 0}, {{Red, 4}});
  AddDoor({0, 1}, {{Blue, 4}});
  AddDoor({0, 2}, {{Green, 4}});
  Play();
  // The iced tray does not follow the drag and is still found at (1, 1). The capped one does move,
  // but takes no cup while it stands over its door.
  Deliver({{1, 1}, {0, 1}});
  Deliver({{1, 2}, {0, 2}});
  EXPECT_EQ(BlockAt({1, 1}).IceCount(), 1);
  EXPECT_EQ(QueueOf(2).size(), 4);
  Deliver({{1, 0}, {0, 0}});
  // Nothing was dropped on this door again: filling the red tray opened the cap, and the green
  // tray waiting there was poured into at once.
  EXPECT_THAT(QueueOf(2), IsEmpty());
  Drag({{1, 1}, {0, 1}});
  ExpectWonOnce();
}

// Two doors share the lock id 7, and the single key opens the one added first. The blue tray
// already stands over it, so the unlock alone starts the pour. The game is won with four blue cups
// still behind the other lock, so an empty board decides it and not empty queues.
TEST_F(ObstacleTest, OneKeyOpensOneDoorWhichPoursIntoTheTrayOverIt) {
  const KeyLockInfo key{true, 7, Green};
  AddBlock({1, 0}, {Red}, {.keyLockInfo = key});
  AddBlock({1, 1}, {Blue});
  AddDoor({0, 0}, {{Red, 4}});
  AddDoor({0, 1}, {{Blue, 4}}).keyLockInfo = key;
  AddDoor({0, 2}, {{Blue, 4}}).keyLockInfo = key;
  Play();
  Deliver({{1, 1}, {0, 1}});
  EXPECT_EQ(QueueOf(1).size(), 4);
  Drag({{1, 0}, {0, 0}});
  ExpectWonOnce();
  EXPECT_EQ(Board().Doors()[2]->State(), DoorState::Close);
}

// On one row of five cells, the red tray is stopped by the raised barrier at column 2 and so fills
// at column 3, leaving two blue cups there. The first blue tray may enter the barrier's cell,
// takes four of its six cups and flies off. The second takes the last two, keeps the barrier down
// while it stands there, and gets its other two at column 3.
TEST_F(ObstacleTest, ABarrierSinksForItsColourAndRisesWhenItsCellIsFree) {
  level.grid = {1, 5, {"1,1,1,1,1"}};
  AddBlock({0, 0}, {Blue});
  AddBlock({0, 1}, {Blue});
  AddBlock({0, 2}, {Blue}, {.isBarrier = true});
  AddBlock({0, 4}, {Red});
  AddDoor({0, 2}, {{Blue, 6}});
  AddDoor({0, 3}, {{Red, 4}, {Blue, 2}});
  Play();
  const auto& barrier = dynamic_cast<BarrierObject&>(BlockAt({0, 2}));
  Deliver({{0, 4}, {0, 1}});
  EXPECT_THAT(QueueOf(1), ElementsAre(Blue, Blue)) << "the red tray stops before it, on this door";
  Deliver({{0, 1}, {0, 2}});
  EXPECT_TRUE(barrier.IsRaised()) << "once the tray on it has flown off";

  Deliver({{0, 0}, {0, 2}});
  EXPECT_FALSE(barrier.IsRaised());
  Drag({{0, 2}, {0, 3}});
  ExpectWonOnce();
}

// The first tray takes over the barrier's cell, and the tile must go on naming that tray after the
// barrier has sunk. If the claim were lost, the second tray could pass through on its way to
// column 3; instead it ends at column 1.
TEST_F(ObstacleTest, ASinkingBarrierFreesOnlyItsOwnClaim) {
  AddBlock({0, 0}, {Blue});
  AddBlock({0, 1}, {Blue});
  AddBlock({0, 2}, {Blue}, {.isBarrier = true});
  Play();
  BlockObject& first = BlockAt({0, 1});
  Drag({{0, 1}, {0, 2}});
  Drag({{0, 0}, {0, 3}});
  EXPECT_EQ(&BlockAt({0, 2}), &first);
  EXPECT_NE(Board().GetGridTileBlock({0, 1}), nullptr);
}

// Five blows in a fixed order: two for the ice, one for the bomb, one for the key, and the last
// fills the tray. Its four red cups are two from the second door, although that one is iced, and
// two from the first, where the blue cup in front is passed over.
TEST_F(ObstacleTest, AHammerTakesIceThenTheBombThenTheKeyAndThenFillsTheTray) {
  const KeyLockInfo key{true, 1, Green};
  AddBlock({1, 1}, {Red}, {.iceCount = 2, .keyLockInfo = key, .timeExplode = 60});
  AddDoor({0, 0}, {{Blue, 1}, {Red, 3}}).keyLockInfo = key;
  AddDoor({0, 1}, {{Red, 2}}).iceCount = 5;
  Play();
  const BlockObject& tray = BlockAt({1, 1});
  const int hammers = Count(ResourceType::Hammer);
  for (const int ice : {1, 0}) {
    Smash({1, 1});
    EXPECT_EQ(tray.IceCount(), ice);
  }
  EXPECT_TRUE(tray.visual->boomObject);
  Smash({1, 1});
  EXPECT_FALSE(tray.visual->boomObject);
  Smash({1, 1}, 2);
  EXPECT_EQ(Board().Doors()[0]->State(), DoorState::Open);
  Smash({1, 1});
  EXPECT_THAT(QueueOf(0), ElementsAre(Blue, Red));
  EXPECT_THAT(QueueOf(1), IsEmpty());
  // Smash hands out the hammer that it spends, so an unchanged count means that each blow was paid
  // for once.
  EXPECT_EQ(Count(ResourceType::Hammer), hammers);
  ExpectWonOnce();
}

TEST_F(ObstacleTest, TheFlashesOfABlowAndOfAnUnlockAreBroughtTowardsTheViewer) {
  const KeyLockInfo key{true, 1, Green};
  AddBlock({1, 1}, {Red}, {.keyLockInfo = key});
  AddDoor({0, 0}, {{Red, 4}}).keyLockInfo = key;
  AddSpareBlock();
  Play();
  const Node& lock = Board().Doors()[0]->GetNode().GetInChildren<LockObj>()->GetNode();
  // Returns a check to be polled, because the flash appears some time after the blow. It asks the
  // pool afresh on each call, and holds its own copy of the expected point since it outlives this
  // call.
  const auto flashNear = [](Vec3 expected) {
    return [expected] {
      const auto flashes = ObjectPool::GetSpawned(Config().gameplayConfig.lightEffPrefab);
      return std::ranges::any_of(
          flashes, [&](const Node* flash) { return glm::distance(flash->position.Get(), expected) < 1e-3f; });
    };
  };

  // Read before the blow, so that the expected place does not depend on what the hit does to the
  // tray. Towards the viewer is negative z.
  const Vec3 hit = BlockAt({1, 1}).visual->ReferencePoint();
  Smash({1, 1}, 0);
  WaitUntil(flashNear(hit - Vec3(0, 0, 1.25f)), 1);
  const Node& blow = *ObjectPool::GetSpawned(Config().gameplayConfig.lightEffPrefab).front();
  EXPECT_NEAR(glm::degrees(glm::pitch(blow.rotation.Get())), 65, 0.01);

  // The key has to reach the lock first, hence the longer wait. By then both flashes may be in the
  // pool, so the blow is taken from the front and the unlock from the back.
  WaitUntil(flashNear(lock.ToWorld({0, 0.3f, 0}) - Vec3(0, 0, 0.75f)), 2);
  const Node& unlock = *ObjectPool::GetSpawned(Config().gameplayConfig.lightEffPrefab).back();
  EXPECT_NEAR(glm::degrees(glm::pitch(unlock.rotation.Get())), 70, 0.01);
  EXPECT_NEAR(unlock.scale.x, 0.3f * lock.WorldScale().x, 1e-4);
}

// The first blow takes the bomb from the box and from its inner tray together. The second fills
// the inner blue tray and ends there: the red box around it stays and needs its own four cups.
TEST_F(ObstacleTest, AHammeredLayerBoxKeepsAnInnerTrayThatIsNotFull) {
  AddBlock({1, 1}, {Red, Blue}, {.isLayerBox = true, .timeExplode = 60});
  AddDoor({0, 0}, {{Blue, 4}, {Red, 4}});
  Play();
  Smash({1, 1});
  ASSERT_TRUE(BlockAt({1, 1}).LayerBlock());
  EXPECT_FALSE(BlockAt({1, 1}).LayerBlock()->visual->boomObject);
  Smash({1, 1});
  EXPECT_FALSE(BlockAt({1, 1}).LayerBlock());
  Drag({{1, 1}, {0, 0}});
  ExpectWonOnce();
}

// Box and inner tray carry the same key. Filling the inner one opens the red door, which leaves
// the box with a key for an open lock; the next blow must fill the box rather than be spent on
// that key.
TEST_F(ObstacleTest, AKeyWhoseLockIsOpenTakesNoBlowAndTheTrayIsFilled) {
  const KeyLockInfo key{true, 1, Green};
  AddBlock({1, 1}, {Red, Blue}, {.isLayerBox = true, .keyLockInfo = key});
  AddDoor({0, 1}, {{Blue, 4}});
  AddDoor({0, 3}, {{Red, 4}}).keyLockInfo = key;
  Play();
  Deliver({{1, 1}, {0, 1}});
  ASSERT_EQ(Board().Doors()[1]->State(), DoorState::Open) << "by the inner tray's key";
  const int hammers = Count(ResourceType::Hammer);
  Smash({0, 1});
  EXPECT_THAT(QueueOf(1), IsEmpty());
  EXPECT_EQ(Count(ResourceType::Hammer), hammers);
  ExpectWonOnce();
}

// The swing is started without waiting, and the drag fills its target before it lands. Until then
// the hammer counts as taken, so another tap offers to sell one; afterwards it is back in the
// wallet. The last Smash adds one and pays one, which leaves the count at 1.
TEST_F(ObstacleTest, AHammerIsPaidOnlyWhenItsBlowLands) {
  AddBlock({1, 0}, {Red});
  AddSpareBlock();
  AddDoor({0, 0}, {{Red, 4}});
  Play();
  Wallet().SetResource(ResourceType::Hammer, 0);
  Smash({1, 0}, 0);
  Drag({{1, 0}, {0, 0}});
  Tap("btnHammer");
  EXPECT_TRUE(IsShowing("PopupAddHelper")) << "the one hammer is in the air";
  Wait(2.5);
  Tap("btnClose");
  Wait(1);
  EXPECT_EQ(Count(ResourceType::Hammer), 1) << "its tray was filled during the swing";
  Smash({2, 4});
  EXPECT_EQ(Count(ResourceType::Hammer), 1);
}

TEST_F(ObstacleTest, AFullTrayIsNoTargetForTheHammer) {
  AddBlock({1, 0}, {Red});
  AddSpareBlock();
  AddDoor({0, 0}, {{Red, 4}});
  Play();
  Drag({{1, 0}, {0, 0}});
  Smash({0, 0}, 0);
  // The tap on the full tray is ignored and the game goes on waiting for a target, until the
  // player closes the hammer.
  EXPECT_EQ(InGame()->gameState, GameState::UsingHelper);
  Tap("btnCloseHammer");
  EXPECT_EQ(InGame()->gameState, GameState::Playing);
}

TEST_F(ObstacleTest, ABombCountsOnlyWhileTheTimerRunsAndNoIceCoversIt) {
  AddBlock({1, 0}, {Red});
  AddBlock({1, 2}, {Blue, Green}, {.iceCount = 1, .isLayerBox = true, .timeExplode = 30});
  AddDoor({0, 0}, {{Red, 4}});
  AddDoor({0, 2}, {{Green, 4}, {Blue, 4}});
  Play();
  const BlockObject &box = BlockAt({1, 2}), &inner = *box.LayerBlock();
  // Picks the tray up and drops it in its own cell, which starts the clock without changing the
  // board.
  Deliver({{1, 0}});
  Tap("btnFreeze");
  const float time = Hud().TimeRemain();
  Deliver({{1, 0}, {0, 0}});
  EXPECT_EQ(box.IceCount(), 0);
  // Exactly 30, as the bomb has not ticked yet: ice covered it at first, and the freeze was on
  // when the ice melted.
  EXPECT_EQ(BombSeconds(box), 30);
  EXPECT_EQ(BombSeconds(inner), 30);
  EXPECT_EQ(Hud().TimeRemain(), time);
  EXPECT_FALSE(CanTap("btnFreeze"));

  WaitUntil([] { return !Hud().IsFreeze(); });
  Wait(2);
  EXPECT_NEAR(BombSeconds(inner), 28, 0.1);
  EXPECT_NEAR(Hud().TimeRemain(), time - 2, 0.1);
  Drag({{1, 2}, {0, 2}});
  ExpectWonOnce();
}

// The bomb has one second and the wait is three, so it would go off if it ran until the last cup
// landed. The spare tray keeps the game from being won, so IsPlaying shows that the play simply
// goes on, and it is the one block left.
TEST_F(ObstacleTest, ABombStopsWhenItsTrayIsGivenItsLastCup) {
  // Twenty cups take longer to land than the bomb has left.
  AddBlock({0, 1}, {Red}, {.timeExplode = 1}, ShapeTypes::Cross);
  AddDoor({0, 2}, {{Red, 20}});
  AddSpareBlock();
  Play();
  Drag({{0, 1}, {0, 2}});
  Wait(3);
  EXPECT_FALSE(IsShowing("PopupTimeUp"));
  EXPECT_TRUE(Hud().IsPlaying());
  EXPECT_EQ(Board().Blocks().size(), 1);
}

}  // namespace
}  // namespace Vorn
