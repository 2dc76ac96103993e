/*
 * Shows the ladder as a row of milestone cells and animates the latest result into it.
 * ActiveBalloonStreak is the way in: it cancels an earlier animation, reloads the cells from the
 * controller's count, then either resets that count after a loss or schedules a jump to the
 * milestone ahead. After a win the strip stays at alpha 0 until the jump is done, so the scrolling
 * is not seen. The delayed calls share one id, by which they are cancelled.
 */
#include "liveops/balloon_streak/BalloonStreakEndGame.h"

#include "core/player/PlayerSecret.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "kit/Gauges.h"
#include "kit/Surfaces.h"
#include "kit/Text.h"
#include "liveops/balloon_streak/BalloonStreakController.h"
#include "liveops/balloon_streak/ItemMilestone.h"

namespace Vorn {
namespace {
constexpr float RunSeconds = 0.5f, RunDelay = 0.15f, TileSize = 160;

/// Soft bubbles drifting behind the cells.
void PaintBubbles(Painter& painter, const Rect& rect) {
  painter.Ellipse(Rect::Around(rect.At({0.3f, 0.35f}), Vec2(rect.Width() * 0.22f)), White.Alpha(0.35f));
  painter.Ellipse(Rect::Around(rect.At({0.75f, 0.7f}), Vec2(rect.Width() * 0.12f)), White.Alpha(0.25f));
}
}  // namespace

void BalloonStreakEndGame::Build() {
  Node& root = GetNode();
  root.Place(At({0, -14}, {960, 290}));
  m_CanvasGroup = &root.Add<CanvasGroup>();
  root.Add<Image>(kit::Panel(kit::Blue, 56, 16, {Hex(0x9ADCFF), Hex(0xE2F6FF)}));
  hScroller = &root.AddChild("hScroller", Stretch(24, 30, 24, 24)).Add<ListScroller>(Axis::Horizontal);
  hScroller->padding = 80;
  bgScroll = PaintBubbles;
  Node& plate = AddImage(root, "Plate", At({250, -4}, {420, 84}, Anchor::TopLeft), kit::Face(kit::Orange));
  kit::AddText(plate, "Title", Stretch(20, 12, 20, 4), "Streak Ladder", kit::Outlined(48, kit::Orange));
  timeBalloonStreak = &TimeBalloonStreak::AddTo(kit::AddTimer(root, "timeBalloonStreak", {-160, 0}, Anchor::TopRight));
}

void BalloonStreakEndGame::Start() {
  _data.clear();
  _data.reserve(8);
  for (int index = 0; index < BalloonStreak().streakLadderConfig.numTotalStreak(); ++index)
    _data.push_back("Cell Data Index " + std::to_string(index));
  hScroller->SetDelegate(*this);
  hScroller->ReloadData();
  Node& tiles = hScroller->Content().AddChild("bgScroll", Stretch());
  tiles.Add<Image>(kit::Tiled(bgScroll, Vec2(TileSize / PixelsPerUnitMultiplier)));
  // First among its siblings, so that the cells draw over it; as a child of the content it scrolls
  // with them.
  tiles.SetSiblingIndex(0);
}

// The pending calls capture this object, so they must not outlive it.
void BalloonStreakEndGame::OnDestroy() { Tweens::Kill(JUMP_BALLOON_STREAK); }

bool BalloonStreakEndGame::IsActiveBalloonStreak() const {
  // With levelUnlock at 40, the strip first appears at level 41.
  return PlayerData().level >= BalloonStreak().streakLadderConfig.levelUnlock + 1 && m_IsShowEvent;
}

void BalloonStreakEndGame::ActiveBalloonStreak(float timeDelayAnim, bool isScreenLose) {
  Tweens::Kill(JUMP_BALLOON_STREAK);
  SetActive(IsActiveBalloonStreak());
  m_CanvasGroup->alpha = 0;
  if (!IsActiveBalloonStreak()) return;
  timeBalloonStreak->LoadTimeRemaining();
  // Must come before the count is reset: the cells still show the streak just lost, and the run
  // below takes the first bar back to its start.
  hScroller->ReloadData();
  if (isScreenLose) {
    BalloonStreak().ResetCount();
    m_CanvasGroup->alpha = 1;
    return RunBirdAtMileStone(0, RunSeconds);
  }
  // A failure here is logged and leaves the strip at alpha 0, while the caller goes on.
  try {
    ScheduleJump(timeDelayAnim);
  } catch (const std::exception& error) {
    Log::Error("The Balloon Streak strip could not jump to its milestone: {}", error.what());
  }
}

void BalloonStreakEndGame::ScheduleJump(float timeDelayAnim) {
  // Worked out once and carried through both calls, so that the cell jumped to is also the one
  // that runs.
  const int index = GetIndexJump();
  Tweens::DelayedCall(*this, timeDelayAnim, [this, index] {
    JumpIndex(
        index,
        [this, index] {
          m_CanvasGroup->alpha = 1;
          Tweens::DelayedCall(*this, RunDelay, [this, index] {
            RunBirdAtMileStone(index, RunSeconds);
          }).SetId(JUMP_BALLOON_STREAK);
        },
        0);
  }).SetId(JUMP_BALLOON_STREAK);
}

void BalloonStreakEndGame::JumpIndex(int index, Action jumpDone, float speed) {
  hScroller->JumpToDataIndex(index,
                             {scrollerOffsetSlider, cellOffsetSlider, speed, Ease::Linear, Guard(std::move(jumpDone))});
}

void BalloonStreakEndGame::RunBirdAtMileStone(int index, float duration) {
  // A null from the list stays null through the cast, so without a cell nothing runs.
  if (auto* cell = dynamic_cast<ItemMilestone*>(hScroller->GetCellViewAtDataIndex(index))) {
    cell->RunValue(duration);
    cell->animBird->SetActive(true);
  }
}

int BalloonStreakEndGame::GetIndexJump() {
  const std::vector<int>& counts = BalloonStreak().streakLadderConfig.lstLevelHaveReward;
  if (counts.empty()) return 0;
  const int wins = BalloonStreak().Count();
  // A milestone just reached is still the one to show, and the last is left out so that the index
  // stays within the list. With counts of 3, 5 and 8, 3 wins give 0, 4 give 1 and 20 give 2.
  return static_cast<int>(std::count_if(counts.begin(), counts.end() - 1, [wins](int count) { return count < wins; }));
}

CellView& BalloonStreakEndGame::GetCellView(ListScroller& scroller, int dataIndex, int) {
  auto& cell = static_cast<ItemMilestone&>(scroller.GetCellView(Template::Of<ItemMilestone>()));
  cell.GetNode().name = "ItemMilestone " + std::to_string(dataIndex);
  cell.SetData(dataIndex, GetIndexJump());
  return cell;
}

}  // namespace Vorn
