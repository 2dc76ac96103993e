#include "home/screen/BottomBarSmoothSwitchTab.h"

#include "core/events/EventController.h"
#include "core/player/Game.h"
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
  m_CurrentTab = m_HomeTabs.front();
  for (HomeTab* tab : m_HomeTabs) {
    tab->onClick = [this, tab] { OnClickTab(*tab); };
    tab->SetLock(false);
  }
  m_Layout->Get<LayoutGroup>()->Rebuild();
  m_ChooseTab->sizeDelta.Edit()->x = m_CurrentTab->GetSize().x;
  m_StartPos = m_HomeTabs.front()->GetPosX();
  m_EndPos = m_HomeTabs.back()->GetPosX();
}

void BottomBarSmoothSwitchTab::OnClickTab(const HomeTab& tab) {
  Game().hybrid.currentTab = tab.type;
  if (&tab == m_CurrentTab) return;
  SnapTab(tab.type);
  EventController::RaiseEvent(EventList::GamePlay::ON_CHOOSE_TAB, {Ref(this)});
}

void BottomBarSmoothSwitchTab::ChangeTabUIPos(float pos) {
  m_ChooseTab->SetAnchoredPosition({glm::mix(m_StartPos, m_EndPos, Clamp01(pos)), 0});
}

void BottomBarSmoothSwitchTab::SnapTab(TabType tab) {
  if (tab == m_CurrentTab->type) return;
  Game().hybrid.currentTab = tab;
  m_CurrentTab->SetActiveTab(false);
  m_CurrentTab = *std::ranges::find(m_HomeTabs, tab, &HomeTab::type);
  m_CurrentTab->SetActiveTab(true);
  m_CurrentTab->SetTabName();
}

}  // namespace Vorn
