/*
 * Runs the classic tab bar, in which one big tab takes the clicked slot and the others close up
 * around it. ChooseSlot does the whole change: it reorders the tabs, deals out their data again,
 * publishes the current tab and slides the marker. Start calls it for the middle slot, which also
 * makes the first page appear.
 */
#include "home/screen/classic/BottomBar.h"

#include "core/events/EventController.h"
#include "core/player/Game.h"
#include "engine/tween/Motion.h"
#include "engine/ui/LayoutGroup.h"

namespace Vorn {

void BottomBar::Build() {
  const TabBarFrame frame(*this);
  m_ChooseTab = frame.marker;
  m_Layout = frame.layout;
  const auto& configs = HybridConfig().listTabConfig;
  // Leaves the last config to the big tab, so the list must hold at least one.
  for (std::size_t i = 0; i + 1 < configs.size(); ++i) m_Layout->Instantiate<HomeTab>(configs[i]);
  m_BigTab = &m_Layout->Instantiate<BigHomeTab>(configs.back());
  m_BigTab->SetSize(m_Layout->ChildCount());
  for (HomeTab* tab : m_Layout->GetAllInChildren<HomeTab>(Search::IncludeInactive)) {
    tab->SetLock(false);
    // The slot is looked up at the click, because the tabs change places.
    tab->onClick = [this, tab] { ChooseSlot(tab->GetNode().SiblingIndex(), 0.2f); };
  }
}

void BottomBar::Start() { ChooseSlot(m_Layout->ChildCount() / 2, 0); }

void BottomBar::ChooseSlot(int slot, float seconds) {
  m_BigTab->GetNode().SetSiblingIndex(slot);
  // Gives each tab the config of its new slot, so the visible order stays fixed. With the big tab
  // in slot 1 of three and slot 2 clicked, the small tab there moves to slot 1 and takes that
  // config, while the big one takes config 2.
  for (HomeTab* tab : m_Layout->GetAllInChildren<HomeTab>())
    tab->SetData(HybridConfig().listTabConfig[tab->GetNode().SiblingIndex()]);
  m_BigTab->Active(true);
  m_BigTab->SetTabName();
  Game().hybrid.currentTab = m_BigTab->type;
  EventController::RaiseEvent(EventList::GamePlay::ON_CHOOSE_TAB, {Ref(this)});

  // Laid out first, so the width and position read below belong to the new order.
  m_Layout->Get<LayoutGroup>()->Rebuild();
  m_ChooseTab->sizeDelta.Edit()->x = m_BigTab->GetSize().x;
  Tweens::Kill(*m_ChooseTab);
  Tweens::MoveAxis(*m_ChooseTab, 0, m_BigTab->GetPosX(), seconds);
}

}  // namespace Vorn
