#pragma once
#include "liveops/leaderboard/views/PopupFakeLeaderboard.h"

namespace Vorn::FakeLeaderboard {

/// The home screen's leaderboard page.
class TabFakeLeaderBoard : public GameBehaviour {
 public:
  Ref<PopupFakeLeaderboard> popupFakeLeaderboard;

  /// The page ends that far above the bottom.
  void Build(float bottomMargin);
  void Awake() override;
  void OnEnable() override;
  /// The lock screen, or the weekly board.
  void ShowLeadBoard();
};

}  // namespace Vorn::FakeLeaderboard
