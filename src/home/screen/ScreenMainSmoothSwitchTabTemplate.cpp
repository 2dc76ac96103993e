/*
 * Builds the node tree of the scrolling home screen: one page for each tab type in a horizontal
 * scroller, with the tab bar over them. Only the home page is filled here, with the beach, the
 * play button, the counters and empty slots for other features. The pointers stored on the way are
 * what Awake and the coin effect use later, so Build must run first.
 */
#include "home/panels/PanelResource.h"
#include "home/popups/ButtonProfile.h"
#include "home/screen/BeachArt.h"
#include "home/screen/ButtonPlay.h"
#include "home/screen/ScreenMainSmoothSwitchTab.h"
#include "kit/Buttons.h"
#include "kit/Symbols.h"

namespace Vorn {
namespace {
constexpr float CounterY = -111;

Node& AddSideColumn(Node& page, std::string name, float x) {
  Node& column = page.AddChild(std::move(name), At({x, -388}, {160, 880}, Anchor::Top));
  // With the pivot at the top, -388 is the column's upper edge, 51 below the pass slot. Four
  // buttons need 4 * 160 + 3 * 60 = 820 of its 880.
  column.pivot = Anchor::Top;
  column.Add<LayoutGroup>(Axis::Vertical, 60).alignment = 0;
  return column;
}
}  // namespace

void ScreenMainSmoothSwitchTab::Build() {
  GetNode().Place(Stretch());
  m_Scroller = &GetNode().AddChild("Pages", Stretch()).Add<ListScroller>(Axis::Horizontal);
  m_Scroller->snaps = true;
  for (const auto& [type, name] : Enumerators<TabType>()) {
    // The width is fixed and the height stretches with the parent. The size is read after the
    // screen has been stretched, so it is the full width.
    const Placement fullPage{{}, {GetNode().Size().x, 0}, Anchor::BottomLeft, Anchor::TopLeft};
    auto& page = m_Scroller->Content().AddChild(std::string(name) + "Page", fullPage).Add<HomeScreenCellView>();
    page.tabType = type;
    // The order of insertion is what Page() relies on for its lookup.
    m_HomeCellViews.push_back(&page);
  }
  BuildHomePage(Page(TabType::Home));
  // Comes after the pages, so the bar lies over their lower end.
  m_BottomBar = &GetNode().Instantiate<BottomBarSmoothSwitchTab>();
}

void ScreenMainSmoothSwitchTab::BuildHomePage(Node& page) {
  // Placed on the beach's stage rather than the page, so the button keeps its place under the
  // stall on taller screens.
  const auto& play = AddBeach(page).Instantiate<ButtonPlay>(Vec2(0, -603));
  m_BtnPlay = &play.Btn();
  m_LevelText = &play.LevelText();

  // The row spans -511 to 510 round the centre, which fits a page 1080 wide. Widening one counter
  // means moving its neighbours.
  page.Instantiate<ButtonProfile>(At({-445, CounterY}, {132, 136}, Anchor::Top));
  page.Instantiate<PanelLive>(At({-160, CounterY}, {330, 84}, Anchor::Top));
  const auto& gold = page.Instantiate<PanelGold>(At({210, CounterY}, {310, 84}, Anchor::Top));
  m_TxtGold = gold.textQuantity;
  m_TransHomeCoin = &gold.Icon();
  m_BtnSetting = &kit::AddIconButton(page, "m_BtnSetting", At({450, CounterY}, {120, 126}, Anchor::Top), kit::Blue,
                                     kit::GearSign(kit::Blue));

  passSlot = &page.AddChild("PassSlot", At({0, -277}, {700, 120}, Anchor::Top));
  leftColumn = &AddSideColumn(page, "LeftColumn", -430);
  rightColumn = &AddSideColumn(page, "RightColumn", 430);
}

}  // namespace Vorn
