#pragma once
#include "core/ui/EventShowHome.h"
#include "core/ui/ScreenUI.h"
#include "engine/ui/ListScroller.h"
#include "home/screen/BottomBarSmoothSwitchTab.h"

namespace Vorn {

/// One page of the home screen. It is switched off while it is out of sight.
struct HomeScreenCellView : CellView {
  TabType tabType = TabType::Home;
  void SetSize(float width, float height) { GetNode().sizeDelta += Vec2(width, height) - GetNode().Size(); }
};

/// The home screen: shop, home and leaderboard side by side, over the tab bar.
class ScreenMainSmoothSwitchTab : public ScreenUI, public IListScrollerDelegate {
 public:
  // Where the scene puts the other features.
  /// As large as the screen; the tab bar covers the lowest TabBarFrame::Height of it.
  Node& Page(TabType type) const;
  /// Layout groups on the home page, which stack buttons of 160 by 160 from the top.
  Node *leftColumn = nullptr, *rightColumn = nullptr;
  /// 700 by 120, under the counters.
  Node* passSlot = nullptr;
  /// Lets a component take part in the popup queue even if it is switched off when the scene starts.
  void AddEventShow(Component& participant) { m_MonoEventShow.push_back(&participant); }

  void Build();
  /// Flies in the gold won since the last visit, unless a popup is in the way.
  void ShowAddHomeCoin();
  void PlayAddGoldEndGame();
  void PlayAddGoldEffect(int gold) { StartRoutine(FlyGoldOnceSeen(gold)); }

  int GetNumberOfCells(ListScroller&) override { return static_cast<int>(m_HomeCellViews.size()); }
  float GetCellViewSize(ListScroller&, int) override { return m_BottomBar->SizeScreen(); }
  CellView& GetCellView(ListScroller&, int dataIndex, int) override { return *m_HomeCellViews.at(dataIndex); }

  void Awake() override;
  void Start() override;

 private:
  void BuildHomePage(Node& page);
  void OnPlay();
  void JumpToCurrentTab(float seconds);
  Routine RebuildScreen();
  Routine FlyGoldOnceSeen(int gold);

  BottomBarSmoothSwitchTab* m_BottomBar = nullptr;
  ListScroller* m_Scroller = nullptr;
  Label* m_TxtGold = nullptr;
  Node* m_TransHomeCoin = nullptr;
  Button *m_BtnSetting = nullptr, *m_BtnPlay = nullptr;
  Label* m_LevelText = nullptr;
  std::vector<HomeScreenCellView*> m_HomeCellViews;  ///< in the order of TabType
  std::vector<Component*> m_MonoEventShow;
  EventShowHome m_EventShowHome;
};

}  // namespace Vorn
