/*
 * Feeds a long list in pages as the user scrolls. After Init and InitAction, StartLoadData asks
 * the owner for page 0, and the owner's OnLoadDone adds the items and reloads the list. Lines
 * shown by the scroller come through Fill, which draws them and may ask for the next page, so
 * scrolling drives the loading. IsLoading is set from request to answer and keeps Fill from asking
 * twice.
 */
#pragma once
#include "core/ui/lists/ExtendListScrollerDelegate.h"

namespace Vorn {

/// A grid fed page by page: it asks for the next page when the scroll nears the last loaded line.
template <class View, std::equality_comparable Item, int DefaultCellSize>
class PagedLoader {
 public:
  using FillLine = std::function<void(View&, int line, const std::vector<Item>&)>;

  float cellSize = DefaultCellSize;
  int ItemPerLine = 4;
  int preloadValue = 2;  ///< lines before the end at which the next page is asked for
  bool IsLoading = false;
  std::vector<Item> Datas;

  void Init(ListScroller& scroller, Template cellTemplate) {
    m_ListScroller = &scroller;
    m_PrefabScroller = std::move(cellTemplate);
    scroller.SetPosition(0);
    Datas.clear();
    m_CurrentPage = 0;
  }
  /// The owner answers `onGetDataByPage` with OnLoadDone. `onHaveToWait` runs when a line shows with nothing loaded.
  void InitAction(std::function<void(int page)> onGetDataByPage, FillLine setDataAction, Action onHaveToWait) {
    m_OnGetDataByPageAction = std::move(onGetDataByPage);
    SetDataAction = std::move(setDataAction);
    m_OnGetDataHaveToWaitAction = std::move(onHaveToWait);
  }
  void ResetData() {
    m_ListScroller->SetPosition(0);
    IsLoading = false;
    m_CurrentPage = m_TotalPage = 0;
    Datas.clear();
  }
  void StartLoadData() {
    Datas.clear();
    GetDataByPage(0);
  }
  void GetDataByPage(int page) {
    // Set before the callback, because an owner that has the page at hand may call OnLoadDone
    // right inside it.
    IsLoading = true;
    if (m_OnGetDataByPageAction) m_OnGetDataByPageAction(page);
  }
  void OnLoadDone(int pageCurrent, int pageTotal, int totalItem, const std::vector<Item>& newDatas) {
    m_CurrentPage = pageCurrent;
    m_TotalPage = pageTotal;
    IsLoading = false;
    // Items already held are skipped, so a page delivered twice adds nothing.
    for (const Item& item : newDatas)
      if (std::ranges::count(Datas, item) == 0) Datas.push_back(item);

    // The length comes from the total, not from what is loaded, so the list has its full height
    // early. The callback holds `this`: the loader must stay where it is while the list uses it.
    m_Delegate.Init(cellSize, LinesFor(totalItem), m_PrefabScroller,
                    [this](View& view, int line) { Fill(view, line); });
    m_ListScroller->SetDelegate(m_Delegate);
    m_ListScroller->ReloadData(m_ListScroller->NormalizedPosition());
  }

 private:
  // Rounds up: 9 items at 4 per line give (9 + 3) / 4 = 3 lines.
  int LinesFor(int items) const { return (items + ItemPerLine - 1) / ItemPerLine; }

  void Fill(View& view, int line) {
    const int count = static_cast<int>(Datas.size());
    const auto startOf = [&](int index) { return Datas.begin() + std::min(index * ItemPerLine, count); };
    if (SetDataAction) SetDataAction(view, line, {startOf(line), startOf(line + 1)});

    const int linesLeft = LinesFor(count) - line;
    if (IsLoading || linesLeft > preloadValue) return;
    if (linesLeft <= 0 && m_OnGetDataHaveToWaitAction) m_OnGetDataHaveToWaitAction();
    if (m_CurrentPage < m_TotalPage) GetDataByPage(m_CurrentPage + 1);
  }

  Ref<ListScroller> m_ListScroller;
  Template m_PrefabScroller;
  ExtendListScrollerDelegate<View> m_Delegate;
  std::function<void(int)> m_OnGetDataByPageAction;
  FillLine SetDataAction;
  Action m_OnGetDataHaveToWaitAction;
  int m_CurrentPage = 0, m_TotalPage = 0;
};

template <class View, class Item>
using ListScrollerSmartLoaderController = PagedLoader<View, Item, 260>;
template <class View, class Item>
using ListScrollerTeamPanelController = PagedLoader<View, Item, 220>;

}  // namespace Vorn
