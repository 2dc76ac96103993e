/*
 * Builds the classic home screen and switches its pages. The pages fill the same area and start
 * switched off; the bottom bar's first ON_CHOOSE_TAB turns one on, so Awake must have subscribed
 * before the bar starts. No scroller is involved, and a change of tab takes effect at once.
 */
#include "home/screen/classic/ScreenMain.h"

#include "core/base/Locator.h"
#include "core/events/EventRx.h"
#include "core/player/Game.h"
#include "core/ui/UIGroup.h"
#include "home/panels/MoneyPanel.h"
#include "home/panels/ResourceUI.h"
#include "home/popups/PopupSetting.h"
#include "home/screen/BeachArt.h"
#include "home/screen/classic/BottomBar.h"
#include "kit/Symbols.h"

namespace Vorn {

void ScreenMain::Build() {
  GetNode().Place(Stretch());
  for (const auto& [type, name] : Enumerators<TabType>()) {
    m_Pages[type] = &GetNode().AddChild(std::string(name), Stretch());
    m_Pages[type]->SetActive(false);
  }
  AddBeach(Page(TabType::Home));
  m_ResourceUI = &GetNode().Instantiate<LifeResourceUI>(At({-300, -111}, {300, 84}, Anchor::Top)).GetNode();
  m_BtnSetting = &kit::AddIconButton(*this, "m_BtnSetting", At({-90, -111}, {120, 126}, Anchor::TopRight), kit::Blue,
                                     kit::GearSign(kit::Blue));
  // Comes last, so the bar lies over the pages.
  GetNode().Instantiate<BottomBar>();
}

void ScreenMain::Awake() {
  OnEvent(*this, EventList::GamePlay::ON_CHOOSE_TAB, [this] { OnChooseTab(); });
  SetEvent(m_BtnSetting, [] { UI().ShowScreen(UI().GetPopup<PopupSetting>()); });
}

void ScreenMain::OnChooseTab() {
  // Read from the shared state, which the bar sets before it raises the event.
  const TabType current = Game().hybrid.currentTab;
  for (const auto& [type, page] : m_Pages) page->SetActive(type == current);
  // The shop shows the gold bar in place of the life counter; the other tabs do the reverse.
  SetActive(m_ResourceUI, current != TabType::Shop);
  MoneyPanel& goldBar = *Locator::Service::MoneyPanel();
  if (current == TabType::Shop)
    goldBar.Show();
  else
    UI().HideScreen(goldBar, true);
}

}  // namespace Vorn
