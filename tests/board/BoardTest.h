#pragma once
#include "board/InGamePlayGroup.h"
#include "board/doors/DoorObject.h"
#include "board/grid/GridManager.h"
#include "board/ui/ScreenInGame.h"
#include "core/base/Locator.h"
#include "core/player/Game.h"
#include "core/player/PlayerSecret.h"
#include "support/fixtures/GameTest.h"
#include "support/fixtures/LevelPlay.h"

namespace Vorn {

/// Plays hand-made levels, at a level number that has both helpers and announces nothing.
class BoardTest : public GameTest {
 protected:
  static constexpr int LevelNumber = 10;
  static constexpr Colors Red = Colors::Red, Blue = Colors::Blue, Green = Colors::Green;

  /// The board of the next Play; three rows of five unless a test changes it.
  LevelSO level{{{3, 5, {"1,1,1,1,1", "1,1,1,1,1", "1,1,1,1,1"}}}, 0, 120};

  void AddBlock(Cell at, std::vector<Colors> colors, BlockSpecial special = {}, ShapeTypes shape = ShapeTypes::One) {
    level.blocks.push_back(
        {.position = at, .shapeType = shape, .colors = std::move(colors), .special = std::move(special)});
  }
  Door& AddDoor(Cell at, std::vector<PairColors> cups) {
    return level.doors.emplace_back(Door{at, Direction::Up, std::move(cups), {{6, Direction::Up}}});
  }
  /// A tray that keeps the level from being won.
  void AddSpareBlock() { AddBlock({2, 4}, {Colors::Brown}); }

  void Play(int levelNumber = LevelNumber) {
    if (!IsRunning()) Boot();
    PlayerData().level = levelNumber;
    Game().isUserSegment = Game().isHelperPurchase = false;
    LevelPlay::UseEverywhere(level);
    Restart();
    LevelPlay::WaitForBoard(*this);
  }
  static void Restart() { EventController::RaiseEvent(EventList::GamePlay::NEW_GAME); }

  static GridManager& Board() { return *InGame()->gridManager; }
  static ScreenInGame& Hud() { return *Locator::Game::ScreenInGame(); }
  static BlockObject& BlockAt(Cell cell) { return *Ref(Board().GetGridTileBlock(cell)); }
  static std::vector<Colors> QueueOf(int door) { return Board().Doors().at(door)->QueueColors(); }
  static int Count(ResourceType type) { return Wallet().GetResourceCount(type); }

  void Drag(const std::vector<Vec2>& cells) { LevelPlay::Drag(*this, cells); }
  /// Drags, and waits for the pour and all that it sets off.
  void Deliver(const std::vector<Vec2>& cells) {
    Drag(cells);
    Wait(2.5);
  }
  void Smash(Vec2 cell, double thenWait = 1.5) {
    Wallet().AddResource(ResourceType::Hammer, 1);
    Tap("btnHammer");
    Drag({cell});
    Wait(thenWait);
  }
  void ExpectWonOnce() {
    Wait(4);
    EXPECT_EQ(PlayerData().level, LevelNumber + 1);
  }
};

}  // namespace Vorn
