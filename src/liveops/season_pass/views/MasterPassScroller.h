#pragma once
#include "core/ui/lists/ExtendListScrollerDelegate.h"
#include "liveops/season_pass/views/MasterPassMilestoneUI.h"

namespace Vorn {

/// A list delegate whose cells may differ in size.
class MasterScrollerDelegate : public ExtendListScrollerDelegate<MasterPassMilestoneUI> {
 public:
  using Size = std::function<float(ListScroller&, int dataIndex)>;
  Size SetSizeEvent;

  void Initialize(Size setSizeEvent, int numberOfCells, Template cellPrefab, Fill setDataEvent) {
    SetSizeEvent = std::move(setSizeEvent);
    Init(CellSize, numberOfCells, std::move(cellPrefab), std::move(setDataEvent));
  }
  float GetCellViewSize(ListScroller& scroller, int dataIndex) override {
    return SetSizeEvent ? SetSizeEvent(scroller, dataIndex) : CellSize;
  }
};

/// The track of milestones.
class MasterPassScroller : public MasterPassBehaviour {
 public:
  void Build(const Placement& placement);
  /// Loads the cells, and goes to where the player last saw the pass.
  void Init();
  /// Scrolls on to where the pass is now.
  void HandleLevelUpAnimation(float stepDuration);
  void JumpToIndex(int index, float duration, Action jumpComplete);
  /// Null when it is out of sight.
  MasterPassMilestoneUI* CellAt(int dataIndex) const;
  void RefreshCells();

 private:
  /// The bonus bank's cell, the last, is the tall one.
  float OnSetSizeEvent(ListScroller& scroller, int dataIndex) const;
  static void OnSetDataEvent(MasterPassMilestoneUI& cellView, int dataIndex) { cellView.SetUI(dataIndex); }
  Routine JumpLater(float delay, int level, float duration);

  ListScroller* m_ListScroller = nullptr;
  MasterScrollerDelegate m_Delegate;
};

}  // namespace Vorn
