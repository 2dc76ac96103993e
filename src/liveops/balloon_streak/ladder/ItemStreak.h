#pragma once
#include "core/ui/ScreenBehaviour.h"
#include "engine/ui/Image.h"
#include "liveops/balloon_streak/StreakLadderConfig.h"

namespace Vorn {

/// The mark of one win on the ladder's pole.
class ProgressStreak : public GameBehaviour {
 public:
  void EnableProgress(bool active, bool haveAnim, float delay = 0);
};

/// One step of the ladder: a mark for each win up to the milestone, and the island with its chest.
class ClaimBonusRewardPanel;

class ItemStreak : public ScreenBehaviour {
 public:
  static constexpr float MarkHeight = 110;

  /// Odd steps have their island on the left.
  void Build(int index, Action onActiveDetailsChest);
  /// Where that many wins lead, from the foot of the ladder.
  static float HeightOf(int wins) { return 200 + MarkHeight * static_cast<float>(wins); }

  const RewardByStreak& Milestone() const { return m_Milestone; }
  void UpdateData(bool finished);
  void UpdateChest();
  /// Fills the chest's content pop-up.
  void UpdateReward();
  void UpdateProgress(bool active, bool haveAnim);
  float GetTimeDelay() const;
  /// Counts the chest as opened, and readies the claim panel with its content.
  void AddRewardChest(ClaimBonusRewardPanel& claimPanel) const;
  void SetTree(int treeId) { m_Tree->sprite = Emoji(treeId == 0 ? "🌴" : "🌳"); }
  void SetToggleRewardShow(bool isShow) { m_DetailReward->SetActive(isShow); }

 private:
  RewardByStreak m_Milestone;
  int m_PreviousCount = 0;
  std::vector<ProgressStreak*> m_LstProgress;
  Image *m_Stop = nullptr, *m_Chest = nullptr, *m_Tree = nullptr;
  Node *m_IconDone = nullptr, *m_Glow = nullptr, *m_DetailReward = nullptr, *m_GridReward = nullptr;
};

}  // namespace Vorn
