/*
 * Keeps a table of cell starts and sizes, and from it works out which cells need a view at the
 * current scroll position. ReloadData fills the table from the delegate; MoveTo and Update then
 * call ShowCellsInSight, which recycles views that left and asks the delegate for those that are
 * missing. The delegate usually answers through GetCellView, which takes from the spares that
 * Recycle puts by. While a reload is pending the table is out of date, so no cells are shown from
 * it.
 */
#include "engine/ui/ListScroller.h"

#include <algorithm>

namespace Vorn {
namespace {
constexpr float FlickSpeed = 500, SnapSeconds = 0.22f;
}

void ListScroller::SetDelegate(IListScrollerDelegate& delegate) {
  m_Delegate = &delegate;
  m_NeedsReload = true;
}

void ListScroller::ReloadData(float scrollPositionFactor) {
  // Cleared first, because SetNormalizedPosition below ends in ShowCellsInSight, which does
  // nothing while the flag is set.
  m_NeedsReload = false;
  for (const auto& [index, view] : std::exchange(m_Shown, {})) Recycle(view);
  m_Cells.clear();
  float end = padding;
  for (int i = 0, count = m_Delegate ? m_Delegate->GetNumberOfCells(*this) : 0; i < count; ++i) {
    // With padding 10, spacing 5 and three cells of 100, the starts are 10, 115 and 220, and the
    // content is 330 long.
    m_Cells.push_back({i > 0 ? end + spacing : end, m_Delegate->GetCellViewSize(*this, i)});
    end = m_Cells.back().start + m_Cells.back().size;
  }
  Content().sizeDelta.Edit()[m_Axis] = end + padding;
  SetNormalizedPosition(scrollPositionFactor);
}

void ListScroller::RefreshActiveCellViews() {
  for (const auto& [index, view] : std::exchange(m_Shown, {})) Recycle(view);
  ShowCellsInSight();
}

void ListScroller::Recycle(CellView* view) {
  if (!view) return;
  view->GetNode().SetActive(false);
  // A view without a template name is the delegate's own: it is hidden but not kept for reuse.
  if (!view->m_TemplateName.empty()) m_Spare.emplace_back(view);
}

CellView& ListScroller::GetCellView(const Template& recipe) {
  const auto spare =
      std::ranges::find_if(m_Spare, [&](const CellView* view) { return view && view->m_TemplateName == recipe.name; });
  CellView* view = spare != m_Spare.end() ? spare->Get() : recipe.Instantiate(Content()).Get<CellView>();
  if (!view) throw std::logic_error("The template \"" + recipe.name + "\" has no CellView");
  if (spare != m_Spare.end()) m_Spare.erase(spare);
  // The name marks the view as reusable and tells later searches which template it fits.
  view->m_TemplateName = recipe.name;
  view->GetNode().SetActive(true);
  return *view;
}

std::vector<CellView*> ListScroller::ActiveCellViews() const {
  std::vector<CellView*> views;
  for (const auto& [index, view] : m_Shown)
    if (view) views.push_back(view);
  return views;
}

CellView* ListScroller::GetCellViewAtDataIndex(int dataIndex) const {
  const auto found = m_Shown.find(dataIndex);
  return found == m_Shown.end() ? nullptr : found->second.Get();
}

// Finds the last cell that starts at or before the position, so a gap counts with the cell before
// it. With starts 10, 115 and 220, position 112 gives 0 and 115 gives 1. A position before the
// first cell, or an empty list, gives 0.
int ListScroller::GetDataIndexAtPosition(float position) const {
  return std::max(
      0, static_cast<int>(std::ranges::upper_bound(m_Cells, position, {}, &Cell::start) - m_Cells.begin()) - 1);
}

float ListScroller::GetScrollPositionForDataIndex(int dataIndex, float cellOffset) const {
  if (m_Cells.empty()) return 0;
  const Cell& cell = m_Cells[std::clamp(dataIndex, 0, NumberOfCells() - 1)];
  return cell.start + cell.size * cellOffset;
}

void ListScroller::JumpToDataIndex(int dataIndex, Jump jump) {
  if (m_NeedsReload) ReloadData();
  // For a cell at 220 of size 100 in a view of 200, both offsets at 0.5 give 270 - 100 = 170.
  // ScrollTo then clamps that to the scroll range.
  const float position = GetScrollPositionForDataIndex(dataIndex, jump.cellOffset) - ViewLength() * jump.scrollerOffset;
  ScrollTo(position, jump.seconds, jump.ease, std::move(jump.onDone));
}

void ListScroller::MoveTo(float position) {
  ScrollView::MoveTo(position);
  ShowCellsInSight();
}

void ListScroller::ShowCellsInSight() {
  if (!m_Delegate || m_Cells.empty() || m_NeedsReload) return;
  // A cell that only touches the edge is out of sight.
  const int first = GetDataIndexAtPosition(Position() + 0.5f),
            last = GetDataIndexAtPosition(Position() + ViewLength() - 0.5f);
  // Runs before the loop below, so that views leaving at one end can serve the cells entering at
  // the other. ActiveCellViews returns a separate list, which lets m_Shown shrink meanwhile.
  for (const CellView* view : ActiveCellViews())
    if (view->dataIndex < first || view->dataIndex > last) Recycle(m_Shown.extract(view->dataIndex).mapped());

  // The delegate may reload the list from inside its own call.
  for (int index = first; index <= last && index < NumberOfCells() && m_Delegate; ++index) {
    if (GetCellViewAtDataIndex(index)) continue;
    // Copied, since a reload inside the delegate's call would clear the table under a reference.
    const auto [start, size] = m_Cells[index];
    CellView& view = m_Delegate->GetCellView(*this, index, index);
    // A reload inside that call may already have put a view at this index; the one displaced is
    // recycled unless it is the same.
    if (CellView* other = std::exchange(m_Shown[index], &view); other != &view) Recycle(other);
    view.dataIndex = index;
    Node& node = view.GetNode();
    node.SetParent(Content(), Keep::LocalPlacement);
    const float middle = start + size / 2;
    node.Place(m_Axis == 0 ? Placement{{middle, 0}, {size, 0}, Anchor::BottomLeft, Anchor::TopLeft}
                           : Placement{{0, -middle}, {0, size}, Anchor::TopLeft, Anchor::TopRight});
    node.SetActive(true);
  }
}

void ListScroller::Update() {
  if (m_NeedsReload) ReloadData();
  ScrollView::Update();
  // Covers a view whose length changed while the list was at rest, when nothing calls MoveTo.
  ShowCellsInSight();
}

void ListScroller::OnBeginDrag(const PointerEvent& event) {
  m_DragStartIndex = MiddleIndex();
  ScrollView::OnBeginDrag(event);
}

void ListScroller::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  if (!snaps || m_Cells.empty()) return;
  int index = MiddleIndex();
  // A flick turns the page only if the drag has not already brought another cell to the middle.
  // The velocity must be read here, because ScrollTo zeroes it.
  if (index == m_DragStartIndex && std::abs(m_Velocity) > FlickSpeed)
    index = std::clamp(index + (m_Velocity > 0 ? 1 : -1), 0, NumberOfCells() - 1);
  JumpToDataIndex(index, {0.5f, 0.5f, SnapSeconds, Ease::OutSine, [this, index] { onSnapped.Emit(index); }});
}

}  // namespace Vorn
