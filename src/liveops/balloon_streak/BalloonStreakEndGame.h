#pragma once
#include "core/ui/IBottomUIEvent.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ListScroller.h"
#include "liveops/balloon_streak/TimeBalloonStreak.h"

namespace Vorn {

/// The ladder laid on its side, under the won and lost popups.
class BalloonStreakEndGame : public GameBehaviour, public IListScrollerDelegate, public IBottomUIEvent {
 public:
  static constexpr const char* JUMP_BALLOON_STREAK = "JUMP_BALLON_STREAK";
  /// How the tiles of `bgScroll` shrink against their own size.
  static constexpr float PixelsPerUnitMultiplier = 1.48f;

  TimeBalloonStreak* timeBalloonStreak = nullptr;
  ListScroller* hScroller = nullptr;
  /// One entry a milestone.
  std::vector<std::string> _data;
  /// The point of the view, and the point of the cell, that meet when the strip jumps to a milestone.
  float scrollerOffsetSlider = 0.5f, cellOffsetSlider = 0.5f;
  /// Tiled over the list, behind the cells.
  Sprite bgScroll;

  void Build();
  void Start() override;
  void OnDestroy() override;
  bool IsActiveBalloonStreak() const;
  void ActiveBalloonStreak(float timeDelayAnim, bool isScreenLose);
  void JumpIndex(int index, Action jumpDone, float speed);
  void RunBirdAtMileStone(int index, float duration);
  /// The milestone that the count is heading for.
  static int GetIndexJump();

  int GetNumberOfCells(ListScroller&) override { return static_cast<int>(_data.size()); }
  float GetCellViewSize(ListScroller&, int) override { return 750; }
  CellView& GetCellView(ListScroller& scroller, int dataIndex, int) override;
  int Priority() const override { return 1; }
  bool IsShowEvent() const override { return m_IsShowEvent; }
  void SetShowEvent(bool isShow) override { m_IsShowEvent = isShow; }

 private:
  void ScheduleJump(float timeDelayAnim);

  CanvasGroup* m_CanvasGroup = nullptr;
  bool m_IsShowEvent = false;
};

}  // namespace Vorn
