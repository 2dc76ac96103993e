#pragma once
#include "core/ui/ScreenBehaviour.h"
#include "home/screen/HomeTab.h"

namespace Vorn {

/// The home screen's tab bar. Its marker follows the pages as they scroll.
class BottomBarSmoothSwitchTab : public ScreenBehaviour {
 public:
  void Build();
  void Init();
  /// The width of a page.
  float SizeScreen() const { return m_CurrentTab->GetSize().x * static_cast<float>(m_TabCount); }
  /// From 0 at the first page to 1 at the last.
  void ChangeTabUIPos(float pos);
  /// Makes a tab current without raising ON_CHOOSE_TAB.
  void SnapTab(TabType tab);

  void Awake() override;
  void Start() override { OnClickTab(*m_HomeTabs[m_TabCount / 2]); }

 private:
  void OnClickTab(const HomeTab& tab);
  /// Lays the tabs out now, and calls back once a frame has passed.
  Routine IE_WaitRebuild(Action callback);

  HomeTab* m_CurrentTab = nullptr;
  Node *m_ChooseTab = nullptr, *m_Layout = nullptr;
  std::vector<HomeTab*> m_HomeTabs;
  float m_StartPos = 0, m_EndPos = 0;  ///< the marker's x under the first tab and under the last
  int m_TabCount = 0;                  ///< 0 until set-up ends
};

}  // namespace Vorn
