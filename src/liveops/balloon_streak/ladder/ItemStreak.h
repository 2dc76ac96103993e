#pragma once
#include "core/ui/ItemReward.h"
#include "core/ui/ScreenBehaviour.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "liveops/balloon_streak/StreakLadderConfig.h"

namespace Vorn {

/// The mark of one win on the ladder's pole.
class ProgressStreak : public GameBehaviour {
 public:
  Node* image = nullptr;

  void Build();
  void EnableProgress(bool active, bool haveAnim, float delay = 0);
};

/// One step of the ladder: a mark for each win since the milestone below, and the island with its chest.
class ItemStreak : public ScreenBehaviour {
 public:
  static constexpr float MarkHeight = 110;

  int levelStreak = 0, amountStreak = 0;
  Node* progressHolder = nullptr;
  Template prefabProgress;
  /// From the lowest up.
  std::vector<ProgressStreak*> lstProgress;
  std::vector<Label*> lstTxtStreak;
  Node *objNotFinish = nullptr, *objFinished = nullptr, *objReward = nullptr, *iconDone = nullptr;
  Button* btnChest = nullptr;
  Node* detailReward = nullptr;
  std::vector<Node*> m_ListTree;
  /// The backgrounds of the content panel: for one reward, up to three, and more.
  Sprite m_Reward1, m_Reward3, m_Reward5;
  LayoutGroup* m_GridReward = nullptr;
  Image* m_ImgBgReward = nullptr;
  std::vector<ItemReward*> m_ItemRewards;
  Action onActiveDetailsChest;

  /// Places the step of milestone `index` on the ladder; odd steps have their island on the left.
  void Build(int index);
  /// Where that many wins lead, from the foot of the ladder.
  static float HeightOf(int wins) { return 200 + MarkHeight * static_cast<float>(wins); }

  /// `span` marks, for the wins since the milestone below; `onShowDetails` runs before this chest's content shows.
  void Init(int milestoneCount, int span, Action onShowDetails);
  void UpdateData(bool finished);
  void UpdateChest();
  void UpdateReward();
  void UpdateProgress(bool active, bool haveAnim);
  /// Seconds, as the ladder counts them: the marks less one step's time.
  float GetTimeDelay() const;
  /// Opens the chest in the record and readies the claim panel.
  void AddRewardChest();
  void OpenChest();
  void SetTree(int treeId);
  void SetToggleRewardShow(bool isShow) { detailReward->SetActive(isShow); }

 private:
  const RewardByStreak* Milestone() const;

  Image* m_Chest = nullptr;
  Node* m_Glow = nullptr;
  float m_Side = 1;  ///< 1 with the island on the right
};

}  // namespace Vorn
