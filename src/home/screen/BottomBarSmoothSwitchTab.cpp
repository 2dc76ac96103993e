/*
 * Runs the tab bar of the scrolling home screen and keeps its current tab equal to
 * Game().hybrid.currentTab. A click goes through OnClickTab, which updates the bar and then raises
 * ON_CHOOSE_TAB; a change that comes from the scroller or the event goes through SnapTab, which
 * raises nothing, so the two sides can't call each other in circles. Awake must come before Start,
 * because Start clicks the middle tab that Init has counted.
 */
#include "home/screen/BottomBarSmoothSwitchTab.h"

#include "core/events/EventController.h"
#include "core/player/Game.h"
#include "engine/routine/Waits.h"
#include "engine/ui/LayoutGroup.h"

namespace Vorn {

void BottomBarSmoothSwitchTab::Build() {
  const TabBarFrame frame(*this);
  m_ChooseTab = frame.marker;
  m_Layout = frame.layout;
  for (const TabConfig& config : HybridConfig().listTabConfig)
    m_HomeTabs.push_back(&m_Layout->Instantiate<HomeTab>(config));
}

void BottomBarSmoothSwitchTab::Awake() {
  Init();
  OnEvent(*this, EventList::GamePlay::ON_CHOOSE_TAB, [this] { SnapTab(Game().hybrid.currentTab); });
}

void BottomBarSmoothSwitchTab::Init() {
  const auto& configs = HybridConfig().listTabConfig;
  m_HomeTabs.clear();
  // Matches tabs to configs by position and switches off surplus ones. At least one config is
  // needed, since the first tab is read right after.
  for (HomeTab* tab : m_Layout->GetAllInChildren<HomeTab>(Search::IncludeInactive)) {
    const bool isListed = m_HomeTabs.size() < configs.size();
    if (isListed) m_HomeTabs.push_back(tab);
    tab->SetActive(isListed);
  }
  // Before the count is known, so the first tab; the start's click moves on to the middle one.
  m_CurrentTab = m_HomeTabs[m_TabCount / 2];
  for (std::size_t i = 0; i < m_HomeTabs.size(); ++i)
    if (m_HomeTabs[i]->type != TabType::Home) {
      m_HomeTabs[i]->SetData(configs[i]);
      m_HomeTabs[i]->Active(false);
    }
  m_TabCount = static_cast<int>(m_HomeTabs.size());
  for (std::size_t i = 0; i < m_HomeTabs.size(); ++i) {
    HomeTab* tab = m_HomeTabs[i];
    tab->type = configs[i].type;
    tab->onClick = [this, tab] { OnClickTab(*tab); };
  }
  // The ends can only be measured after the layout pass. Three tabs of 360 give a reach of 0.5 *
  // 360 * 2 = 360, so the marker travels from -360 to 360. This counts on tabs of equal width.
  StartRoutine(IE_WaitRebuild([this] {
    const float width = m_CurrentTab->GetSize().x, reach = 0.5f * width * static_cast<float>(m_TabCount - 1);
    m_ChooseTab->sizeDelta.Edit()->x = width;
    m_StartPos = -reach;
    m_EndPos = reach;
  }));
  for (HomeTab* tab : m_HomeTabs) tab->SetLock(false);
}

// The callback is taken by value because the coroutine goes on after the caller's expression has
// ended.
Routine BottomBarSmoothSwitchTab::IE_WaitRebuild(Action callback) {
  m_Layout->Get<LayoutGroup>()->Rebuild();
  co_await NextFrame();
  callback();
}

void BottomBarSmoothSwitchTab::OnClickTab(const HomeTab& tab) {
  // Set before the early return, so the shared state is right even when the clicked tab is already
  // current and no event goes out.
  Game().hybrid.currentTab = tab.type;
  if (&tab == m_CurrentTab) return;
  // The bar changes before the event, so its own handler finds the tab already current and returns
  // at once.
  SnapTab(tab.type);
  EventController::RaiseEvent(EventList::GamePlay::ON_CHOOSE_TAB, {Ref(this)});
}

void BottomBarSmoothSwitchTab::ChangeTabUIPos(float pos) {
  m_ChooseTab->SetAnchoredPosition({glm::mix(m_StartPos, m_EndPos, Clamp01(pos)), 0});
}

void BottomBarSmoothSwitchTab::SnapTab(TabType tab) {
  if (tab == m_CurrentTab->type) return;
  Game().hybrid.currentTab = tab;
  m_CurrentTab->Active(false);
  // The result is used unchecked: `tab` must be the type of one of the listed tabs.
  m_CurrentTab = *std::ranges::find(m_HomeTabs, tab, &HomeTab::type);
  m_CurrentTab->Active(true);
  m_CurrentTab->SetTabName();
}

}  // namespace Vorn
