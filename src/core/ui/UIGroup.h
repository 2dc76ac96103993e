#pragma once
#include "core/base/Pool.h"
#include "core/events/Controller.h"
#include "core/ui/BasePopup.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"

namespace Vorn {

class EventSystem;
using Screens = std::vector<Ref<ScreenUI>>;

/// The canvas of a content scene, with its screens under it.
class AdditiveUIGroup : public GameBehaviour {
 public:
  void Build() { GetNode().Add<Canvas>().FitScreen(); }
  void LocateGroup();
  Screens ListScreen() const;
};

/// The UI root. It keeps the popups, and decides which screen is on top.
class UIGroup : public GameBehaviour, public IGroup {
 public:
  /// Above the content scenes' canvases.
  static constexpr int SortingOrder = 10;

  Canvas* canvas = nullptr;
  EventSystem* eventSystem = nullptr;
  Node* popupParent = nullptr;
  Label* textHello = nullptr;
  int numberScrollerIAPActive = 0;
  bool hasPopupShowed = false;

  /// The service scene adds its own screens after this, which puts them over the popups.
  void Build();
  void Awake() override;
  void Start() override;
  void LocateGroup() override;
  void LocateAdditiveGroup();

  template <class T>
  T& ShowPopup() {
    T& popup = GetPopup<T>();
    static_cast<BasePopup&>(popup).Show();
    return popup;
  }
  /// Built on first use, hidden, and kept for the run. It wakes when it is first shown.
  template <class T>
  T& GetPopup() {
    if (T* cached = Pool::Find<T>()) return *cached;
    return *InitPopup(Template::Of<T>()).template Get<T>();
  }
  /// Creates none.
  template <class T>
  T* TryGetScreen() const {
    for (ScreenUI* screen : AllScreen())
      if (auto* match = dynamic_cast<T*>(screen)) return match;
    return nullptr;
  }

  /// The service scene's screens, the content scene's, then the popups.
  Screens AllScreen() const;
  void ShowScreen(ScreenUI& screen);
  void HideScreen(ScreenUI& screen, bool isUseEffect);
  void HideAllScreens();
  int CountScreenShowing() const;
  bool IsPauseGame() const;
  void SetActivateEventSystem(bool isActive);
  /// Switches the banner, as soon as the controllers are there.
  void SafeActiveAds(bool isActive) { StartRoutine(ActiveAds(isActive)); }
  Routine ActiveAds(bool isActive);

 private:
  Node& InitPopup(const Template& recipe);
  void FollowAmongAll(ScreenUI& screen);

  Screens ListScreen, ListAdditiveScreen, _popups;
};

/// Holds the interface's place among the controllers; no event concerns it yet.
class UIController : public Controller<UIController> {};

}  // namespace Vorn
