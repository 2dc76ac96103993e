#include "liveops/balloon_streak/BalloonStreakEndGame.h"

#include "core/player/PlayerSecret.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "kit/Gauges.h"
#include "liveops/balloon_streak/BalloonStreakController.h"
#include "liveops/balloon_streak/ItemMilestone.h"

namespace Vorn {
namespace {
constexpr float RunSeconds = 0.5f, RunDelay = 0.15f;
}

void BalloonStreakEndGame::Build() {
  Node& root = GetNode();
  root.Place(At({0, -14}, {960, 290}));
  m_CanvasGroup = &root.Add<CanvasGroup>();
  root.Add<Image>(kit::Panel(kit::Blue, 56, 16, {Hex(0x9ADCFF), Hex(0xE2F6FF)}));
  m_Scroller = &root.AddChild("hScroller", Stretch(24, 30, 24, 24)).Add<ListScroller>(Axis::Horizontal);
  m_Scroller->padding = 80;
  m_Scroller->SetDelegate(*this);
  Node& plate = AddImage(root, "Plate", At({250, -4}, {420, 84}, Anchor::TopLeft), kit::Face(kit::Orange));
  AddLabel(plate, "Title", Stretch(20, 12, 20, 4), "Streak Ladder", kit::Outlined(48, kit::Orange));
  m_TimeBalloonStreak =
      &TimeBalloonStreak::AddTo(kit::AddTimer(root, "timeBalloonStreak", {-160, 0}, Anchor::TopRight));
}

bool BalloonStreakEndGame::IsActiveBalloonStreak() const {
  return m_IsShowEvent && PlayerData().level > BalloonStreak().streakLadderConfig.levelUnlock;
}

void BalloonStreakEndGame::ActiveBalloonStreak(float timeDelayAnim, bool isScreenLose) {
  Tweens::Kill(JUMP_BALLOON_STREAK);
  SetActive(IsActiveBalloonStreak());
  m_CanvasGroup->alpha = 0;
  if (!IsActiveBalloonStreak()) return;
  m_TimeBalloonStreak->LoadTimeRemaining();
  m_Scroller->ReloadData();
  if (isScreenLose) {
    m_CanvasGroup->alpha = 1;
    return RunBirdAtMileStone(0, RunSeconds);
  }
  const int index = GetIndexJump();
  Sequence(*this)
      .InsertCallback(timeDelayAnim, [this, index] { JumpIndex(index, [this] { m_CanvasGroup->alpha = 1; }, 0); })
      .InsertCallback(timeDelayAnim + RunDelay, [this, index] { RunBirdAtMileStone(index, RunSeconds); })
      .SetId(JUMP_BALLOON_STREAK);
}

void BalloonStreakEndGame::JumpIndex(int index, Action jumpDone, float speed) {
  m_Scroller->JumpToDataIndex(index, {0.5f, 0.5f, speed, Ease::Linear, std::move(jumpDone)});
}

void BalloonStreakEndGame::RunBirdAtMileStone(int index, float duration) {
  if (auto* cell = dynamic_cast<ItemMilestone*>(m_Scroller->GetCellViewAtDataIndex(index))) cell->RunValue(duration);
}

int BalloonStreakEndGame::GetIndexJump() {
  const StreakLadderConfig& config = BalloonStreak().streakLadderConfig;
  return std::min(config.IndexReached(BalloonStreak().Count() - 1) + 1, config.numTotalStreak() - 1);
}

int BalloonStreakEndGame::GetNumberOfCells(ListScroller&) {
  return BalloonStreak().streakLadderConfig.numTotalStreak();
}

CellView& BalloonStreakEndGame::GetCellView(ListScroller& scroller, int dataIndex, int) {
  auto& cell = static_cast<ItemMilestone&>(scroller.GetCellView(Template::Of<ItemMilestone>()));
  cell.GetNode().name = "ItemMilestone " + std::to_string(dataIndex);
  cell.SetData(dataIndex, GetIndexJump());
  return cell;
}

}  // namespace Vorn
