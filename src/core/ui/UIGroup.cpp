/*
 * Decides which screen has the focus and which ones go away when another shows. Screens come from
 * three lists: the group's own, those of additive groups, and popups built on demand. Their onShow
 * signal leads to TakeFocus, which ranks the new screen and takes the focus from its rivals;
 * onHideDone leads to PassFocus, which gives it to the highest one left. LocateGroup must fill
 * ListScreen before Start connects to it.
 */
#include "core/ui/UIGroup.h"

#include <algorithm>

#include "board/GamePlayGroup.h"
#include "core/events/EventRx.h"
#include "engine/input/Raycast.h"
#include "kit/Text.h"
#include "monetization/ads/AdsController.h"
#include "services/hub/ServicesController.h"

namespace Vorn {
namespace {
Screens ScreensUnder(const Node& root) {
  const auto found = root.GetAllInChildren<ScreenUI>(Search::IncludeInactive);
  return {found.begin(), found.end()};
}

// Works on its own copy, so callers may hide screens while they loop over the result.
Screens Showing(Screens screens) {
  std::erase_if(screens, [](const ScreenUI* screen) { return !screen || screen->IsHide(); });
  return screens;
}

/// The earlier one on a tie.
ScreenUI* Highest(const Screens& screens) {
  // std::ranges::max must not be given an empty range.
  return screens.empty()
             ? nullptr
             : std::ranges::max(screens, {}, [](const ScreenUI* screen) { return screen->ShowOrder(); }).Get();
}

// A screen sets its own focus flag before onShow goes out, so here only the rivals need telling.
void TakeFocus(ScreenUI& screen, int showOrder, const Screens& rivals) {
  screen.SetShowOrder(showOrder);
  GameAccess::GamePlay().SetGameState(&screen);
  for (ScreenUI* other : Showing(rivals))
    if (other != &screen) other->LostFocus();
}

// The screen that was hidden no longer counts as showing, so it is not picked. With nothing left,
// the game state stays as it was.
void PassFocus(const Screens& rivals) {
  if (ScreenUI* top = Highest(Showing(rivals))) {
    GameAccess::GamePlay().SetGameState(top);
    top->HaveFocus();
  }
}
}  // namespace

Screens AdditiveUIGroup::ListScreen() const { return ScreensUnder(*this); }

void AdditiveUIGroup::LocateGroup() {
  for (ScreenUI* screen : ListScreen()) screen->LocateScreen();
}

void UIGroup::Build() {
  canvas = &GetNode().Add<Canvas>(SortingOrder);
  canvas->FitScreen();
  eventSystem = &GetNode().AddChild("EventSystem").Add<EventSystem>();
  textHello = &kit::AddText(*this, "textHello", TopBand(60, 240), "", kit::Outlined(44));
  popupParent = &GetNode().AddChild("Popups", Stretch());
}

void UIGroup::LocateGroup() {
  Pool::Set(this);
  if (ListScreen.empty()) ListScreen = ScreensUnder(*this);
  for (ScreenUI* screen : ListScreen) screen->LocateScreen();
}

void UIGroup::Awake() {
  OnEvent(*this, EventList::GamePlay::GO_HOME, [this] { SafeActiveAds(false); });
}

// Waits frame by frame until both controllers exist, so it can be started before them.
Routine UIGroup::ActiveAds(bool isActive) {
  while (!Controllers::Get<Vorn::AdsController>() || !Controllers::Get<ServicesController>()) co_await NextFrame();
  AdsController().SetActiveBanner(isActive);
}

void UIGroup::Start() {
  for (ScreenUI* screen : ListScreen) {
    // The count includes the new screen: with two already showing, it gets order 3.
    screen->onShow.Connect(*this, [this, screen] { TakeFocus(*screen, CountScreenShowing(), ListScreen); });
    screen->onHideDone.Connect(*this, [this] { PassFocus(ListScreen); });
  }
}

void UIGroup::LocateAdditiveGroup() {
  ListAdditiveScreen.clear();
  for (auto* group : Scenes::FindAll<AdditiveUIGroup>()) {
    group->LocateGroup();
    std::ranges::copy(group->ListScreen(), std::back_inserter(ListAdditiveScreen));
  }
  for (ScreenUI* screen : ListAdditiveScreen) FollowAmongAll(*screen);
}

// The screen must already be in one of the three lists, or Highest could return null. Its order
// becomes one above the highest in them, hidden screens included: 3 leads to 4.
void UIGroup::FollowAmongAll(ScreenUI& screen) {
  screen.onShow.Connect(*this,
                        [this, &screen] { TakeFocus(screen, Highest(AllScreen())->ShowOrder() + 1, AllScreen()); });
  screen.onHideDone.Connect(*this, [this] { PassFocus(AllScreen()); });
}

Node& UIGroup::InitPopup(const Template& recipe) {
  Node& node = popupParent->Instantiate(recipe.name, [&](Node& root) {
    root.Place(Stretch());
    // Off before LocateScreen, which would otherwise take the new popup for one that is showing.
    root.SetActive(false);
    recipe.build(root);
  });
  // The template has to put a BasePopup on the root node.
  BasePopup& popup = *node.Get<BasePopup>();
  popup.LocateScreen();
  _popups.emplace_back(&popup);

  const auto recount = [this] { hasPopupShowed = !Showing(_popups).empty(); };
  popup.onShow.Connect(*this, recount);
  popup.onHideDone.Connect(*this, recount);
  popup.onShow.Connect(*this, [&node] { node.SetAsLastSibling(); });
  FollowAmongAll(popup);
  return node;
}

Screens UIGroup::AllScreen() const {
  Screens all;
  for (const Screens* list : {&ListScreen, &ListAdditiveScreen, &_popups})
    std::ranges::copy(*list, std::back_inserter(all));
  // Callers dereference the entries, so references that have become null are dropped here.
  std::erase(all, nullptr);
  return all;
}

void UIGroup::ShowScreen(ScreenUI& screen) {
  if (screen.isHideAllOtherScreen) {
    // Reaches the group's own screens; popups and additive screens stay. If the screen itself was
    // showing, it is hidden too, so Show starts it afresh.
    HideAllScreens();
  } else {
    for (ScreenUI* other : Showing(screen.listHideNoEffect)) HideScreen(*other, false);
    for (ScreenUI* other : Showing(screen.listHideHaveEffect)) HideScreen(*other, true);
  }
  // Shown last, so that the count in TakeFocus leaves out the screens just put away.
  screen.Show();
}

void UIGroup::HideScreen(ScreenUI& screen, bool isUseEffect) {
  if (screen.IsHide()) return;
  isUseEffect ? screen.Hide() : screen.SetActive(false);
  screen.SetShowOrder(0);
}

void UIGroup::HideAllScreens() {
  for (ScreenUI* screen : ListScreen) HideScreen(*screen, false);
}

int UIGroup::CountScreenShowing() const { return static_cast<int>(Showing(ListScreen).size()); }

// Popups and additive screens have no say here.
bool UIGroup::IsPauseGame() const {
  return std::ranges::any_of(Showing(ListScreen), [](const ScreenUI* screen) { return screen->IS_PAUSE_GAME(); });
}

void UIGroup::SetActivateEventSystem(bool isActive) { SetActive(eventSystem, isActive); }

}  // namespace Vorn
