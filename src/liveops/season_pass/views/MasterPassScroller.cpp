/*
 * Feeds the track's cells to the list scroller and moves it to the player's level. Init opens at
 * the level last shown, and HandleLevelUpAnimation later scrolls on to the current one. Both wait
 * briefly, jump, then refresh the active cells.
 */
#include "liveops/season_pass/views/MasterPassScroller.h"

#include "engine/routine/Waits.h"

namespace Vorn {
namespace {
constexpr float MilestoneSize = 330, BonusBankSize = 560;
/// A jump aims this far before its level, which leaves the latest gifts in sight.
constexpr int CellsBefore = 3;
}  // namespace

void MasterPassScroller::Build(const Placement& placement) {
  GetNode().Place(placement);
  m_ListScroller = &GetNode().Add<ListScroller>();
}

void MasterPassScroller::Init() {
  m_Delegate.Initialize([this](ListScroller& scroller, int dataIndex) { return OnSetSizeEvent(scroller, dataIndex); },
                        MasterPassConfig().Count() + 2, Template::Of<MasterPassMilestoneUI>(),
                        &MasterPassScroller::OnSetDataEvent);
  m_ListScroller->SetDelegate(m_Delegate);
  StartRoutine(JumpLater(0.12f, MasterPassDataController().FakeLevel(), 0));
}

float MasterPassScroller::OnSetSizeEvent(ListScroller&, int dataIndex) const {
  return dataIndex == MasterPassConfig().Count() + 1 ? BonusBankSize : MilestoneSize;
}

void MasterPassScroller::HandleLevelUpAnimation(float stepDuration) {
  const int level = MasterPassDataController().CurrentLevel();
  // One step per level gained, in time with the header's count-up: from level 4 to 7 at 0.5
  // seconds a step, the scroll takes 1.5.
  StartRoutine(
      JumpLater(0.2f, level, static_cast<float>(level - MasterPassDataController().FakeLevel()) * stepDuration));
}

Routine MasterPassScroller::JumpLater(float delay, int level, float duration) {
  co_await Seconds(delay);
  JumpToIndex(level - CellsBefore, duration, Guard([this] { RefreshCells(); }));
}

void MasterPassScroller::JumpToIndex(int index, float duration, Action jumpComplete) {
  // With CellsBefore at 3, levels up to 3 end here: the track stays where it is and jumpComplete
  // is not called.
  if (index <= 0) return;
  const float offset = MasterPassDataController().HasAchievedAll() ? -0.25f : -0.15f;
  m_ListScroller->JumpToDataIndex(index, {offset, 0, duration, Ease::Linear, std::move(jumpComplete)});
}

MasterPassMilestoneUI* MasterPassScroller::CellAt(int dataIndex) const {
  // The cast holds because the delegate is given a single cell template, MasterPassMilestoneUI.
  return static_cast<MasterPassMilestoneUI*>(m_ListScroller->GetCellViewAtDataIndex(dataIndex));
}

void MasterPassScroller::RefreshCells() {
  for (const CellView* cell : m_ListScroller->ActiveCellViews()) CellAt(cell->dataIndex)->SetUI(cell->dataIndex);
}

}  // namespace Vorn
