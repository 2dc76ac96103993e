#pragma once
#include "engine/ui/ListScroller.h"

namespace Vorn {

/// Feeds a list with cells of one size and one template, each filled by a callback. Keep it as a member of the view.
template <std::derived_from<CellView> View>
class ExtendListScrollerDelegate : public Object, public IListScrollerDelegate {
 public:
  using Fill = std::function<void(View&, int dataIndex)>;

  float CellSize = 0;
  Template CellViewPrefab;
  int NumberOfCells = 0;
  Fill SetDataEvent;

  void Init(float cellSize, int numberOfCells, Template CellPrefab, Fill setDataEvent) {
    CellSize = cellSize;
    NumberOfCells = numberOfCells;
    CellViewPrefab = std::move(CellPrefab);
    SetDataEvent = std::move(setDataEvent);
  }

  int GetNumberOfCells(ListScroller&) override { return NumberOfCells; }
  float GetCellViewSize(ListScroller&, int /*dataIndex*/) override { return CellSize; }
  CellView& GetCellView(ListScroller& scroller, int dataIndex, int /*cellIndex*/) override {
    auto& view = dynamic_cast<View&>(scroller.GetCellView(CellViewPrefab));
    SetData(view, dataIndex);
    return view;
  }
  CellView& GetCellView(ListScroller& scroller, int dataIndex, int cellIndex, Node& /*parent*/) {
    return GetCellView(scroller, dataIndex, cellIndex);
  }
  void SetData(View& view, int dataIndex) const {
    // A copy, since the callback may call Init.
    if (SetDataEvent) Fill{SetDataEvent}(view, dataIndex);
  }
};

/// The same, carrying one item of data for its owner.
template <class View, class Data>
class ExtendTeamPanelListScrollerDelegate : public ExtendListScrollerDelegate<View> {
  using Base = ExtendListScrollerDelegate<View>;

 public:
  Data CellViewData{};

  void Init(float cellSize, int numberOfCells, Template CellPrefab, Data data, typename Base::Fill setDataEvent) {
    CellViewData = std::move(data);
    Base::Init(cellSize, numberOfCells, std::move(CellPrefab), std::move(setDataEvent));
  }
};

}  // namespace Vorn
