/*
 * A board tab that draws itself selected when clicked and leaves it to the page to draw the other
 * tabs unselected.
 */
#pragma once
#include "core/base/GameBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Vorn::FakeLeaderboard {

/// One of the three board tabs.
class ButtonTabLeaderboard : public GameBehaviour {
 public:
  Button* btnTab = nullptr;
  Image* imgTab = nullptr;
  std::vector<Sprite> spStatusTab;  ///< selected, then not

  void Build(const std::string& caption, const Placement& placement);
  // Needs imgTab and both sprites, so Build has to come first.
  void ActiveTab(bool isActive) { imgTab->sprite = spStatusTab.at(isActive ? 0 : 1); }
  void Awake() override {
    btnTab->onClick.Connect(*this, [this] { ActiveTab(true); });
  }
};

}  // namespace Vorn::FakeLeaderboard
