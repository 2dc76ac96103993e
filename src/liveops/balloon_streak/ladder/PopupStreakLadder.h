#pragma once
#include "core/ui/BasePopup.h"
#include "engine/ui/ScrollView.h"
#include "liveops/balloon_streak/TimeBalloonStreak.h"

namespace Vorn {

class ClaimBonusRewardPanel;
class ItemStreak;

/// The milestones as islands up a pole. When a chest is waiting, the bird climbs to it and it opens.
class PopupStreakLadder : public BasePopup {
 public:
  float valueS = 0;

  void Build();
  void Awake() override;
  void Show() override;
  void ScrollToCurrentWinStreak(bool haveAnim);
  void DeactiveAllDetailsChest();
  void RunScroll() { m_Scroll->SetNormalizedPosition(1 - valueS); }

 private:
  void BuildLadder(Node& content);
  void Refresh();
  void SetClimbing(bool isClimbing);
  Routine ClimbAndOpen(int index);
  void AnimUp(int index);
  void OpenChest(ItemStreak& step);
  float ScrollPositionOf(int wins);

  std::vector<ItemStreak*> m_LstItemStreak;
  ClaimBonusRewardPanel* m_ClaimPanel = nullptr;
  ScrollView* m_Scroll = nullptr;
  Button* m_BtnTut = nullptr;
  Node* m_AnimTuby = nullptr;  ///< the bird
  TimeBalloonStreak* m_TimeBalloonStreak = nullptr;
};

}  // namespace Vorn
