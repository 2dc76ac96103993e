#pragma once
#include <map>

#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"

namespace Vorn {

class ListScroller;

/// One row or page of a ListScroller, which stretches it across the list.
class CellView : public Component {
 public:
  int dataIndex = -1;

 private:
  friend class ListScroller;
  std::string m_TemplateName;
};

class IListScrollerDelegate {
 public:
  virtual ~IListScrollerDelegate() = default;
  virtual int GetNumberOfCells(ListScroller& scroller) = 0;
  virtual float GetCellViewSize(ListScroller& scroller, int dataIndex) = 0;
  /// A view from `scroller.GetCellView`, filled in, or one of the delegate's own.
  virtual CellView& GetCellView(ListScroller& scroller, int dataIndex, int cellIndex) = 0;
};

/// A list that has views only for the cells in sight, and reuses them as it scrolls.
class ListScroller : public ScrollView {
 public:
  using ScrollView::ScrollView;

  float spacing = 0, padding = 0;
  /// After a drag it settles with one cell in the middle; a flick turns to the next.
  bool snaps = false;
  /// The index of the cell that it settled on.
  Signal<int> onSnapped;

  /// The list loads by itself in the next frame, unless ReloadData comes first.
  void SetDelegate(IListScrollerDelegate& delegate);
  /// Asks for every cell again, and scrolls to that share of the way.
  void ReloadData(float scrollPositionFactor = 0);
  /// Asks again for the cells in sight, without moving.
  void RefreshActiveCellViews();

  /// A view that is out of sight, or a new one. The template's root must have a CellView.
  CellView& GetCellView(const Template& recipe);
  std::vector<CellView*> ActiveCellViews() const;
  /// Null when the cell is out of sight.
  CellView* GetCellViewAtDataIndex(int dataIndex) const;
  int NumberOfCells() const { return static_cast<int>(m_Cells.size()); }

  struct Jump {
    float scrollerOffset = 0, cellOffset = 0;  ///< which point of the view meets which point of the cell, 0 to 1
    float seconds = 0;
    Ease ease = Ease::OutSine;
    Action onDone;
  };
  void JumpToDataIndex(int dataIndex) { JumpToDataIndex(dataIndex, Jump{}); }
  void JumpToDataIndex(int dataIndex, Jump jump);
  float GetScrollPositionForDataIndex(int dataIndex, float cellOffset = 0) const;
  int GetDataIndexAtPosition(float position) const;

  void Update() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void MoveTo(float position) override;

 private:
  struct Cell {
    float start, size;
  };
  void ShowCellsInSight();
  void Recycle(CellView* view);
  int MiddleIndex() const { return GetDataIndexAtPosition(Position() + ViewLength() / 2); }

  Ref<IListScrollerDelegate> m_Delegate;
  std::vector<Cell> m_Cells;
  std::map<int, Ref<CellView>> m_Shown;
  std::vector<Ref<CellView>> m_Spare;
  int m_DragStartIndex = 0;
  bool m_NeedsReload = false;
};

}  // namespace Vorn
