#pragma once
#include "core/ui/BasePopup.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"
#include "liveops/balloon_streak/TimeBalloonStreak.h"

namespace Vorn {

class ClaimBonusRewardPanel;
class ItemStreak;

/// The milestones as islands up a pole. When a chest is waiting, the bird climbs to it and it opens.
class PopupStreakLadder : public BasePopup {
 public:
  /// A value of the scroll bar, from 0 at the foot to 1 at the top.
  float valueS = 0;
  /// The popup's own close button, which waits while a chest opens.
  Button* btnClosePopup = nullptr;

  void Build();
  void Awake() override;
  void Show() override;
  void ScrollToCurrentWinStreak(bool haveAnim);
  /// The bird's place for the step it is on.
  Vec3 positionMoveBird(bool isHaveAnim) const;
  /// The step after the highest milestone reached.
  int indexCollectCurrent() const;
  void AnimUp();
  void DeactiveAllDetailsChest();
  void RunScroll() { SetScrollbar(valueS); }
  /// For the steps, which open their chests in it.
  ClaimBonusRewardPanel& ClaimPanel() const { return *m_ClaimPanel; }

 private:
  void BuildLadder(Node& content);
  void SetScrollbar(float value);
  void PlaceBirdAt(float y);
  void ClaimSequence(int indexCurrent);

  std::vector<ItemStreak*> m_LstItemStreak;
  ClaimBonusRewardPanel* m_ClaimPanel = nullptr;
  ScrollView* m_Scroll = nullptr;
  Button* m_BtnTut = nullptr;
  Node* m_AnimTuby = nullptr;  ///< the bird
  TimeBalloonStreak* m_TimeBalloonStreak = nullptr;
  Tween m_ScrollTween;
};

}  // namespace Vorn
