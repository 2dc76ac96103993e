#pragma once
#include "core/ui/BasePopup.h"
#include "core/ui/lists/ExtendListScrollerDelegate.h"
#include "liveops/help/Tutorial.h"
#include "liveops/magic_streak/views/CoefficientsBar.h"
#include "liveops/magic_streak/views/LineMagicStreak.h"
#include "liveops/magic_streak/views/TimeMagicStreak.h"

namespace Vorn {

/// The race: the podium, the rows around the player, the multiplier, and the player's place and prize. A finished
/// race shows its final standing, and can only be left by continuing, which pays the prize and begins the next.
class PopupMagicStreak : public BasePopup {
 public:
  using Entry = LineMagicStreak::Entry;

  std::vector<Entry> m_datas;
  ListScroller* listScroller = nullptr;
  ExtendListScrollerDelegate<LineMagicStreak> listScrollerDelegate;
  std::array<LineMagicStreak*, 3> m_cellTop3{};
  float cellSize = LineMagicStreak::Height;
  Template cellTemplate = Template::Of<LineMagicStreak>();
  Label *txt_myRank = nullptr, *txt_CoinReward = nullptr;
  std::optional<Entry> m_MyUserData;
  LineMagicStreak* m_cellMy = nullptr;
  bool isStartLoadData = false;
  TimeMagicStreak* timeCooldown = nullptr;
  Button *btnContinue = nullptr, *btnInfo = nullptr;
  Node *groupFinish = nullptr, *groupRanking = nullptr;
  CoefficientsBar* coefficientsBar = nullptr;
  Tutorial* tutorialMagicStreak = nullptr;
  int _rewardCoin = 0;

  void Build();
  void Start() override;
  void Show() override;
  void Hide() override;
  void Init();
  void ScrollToPlayerPosition();
  void OnSetDataEvent(LineMagicStreak& cell, int dataIndex);
  void TestLoad() { Init(); }
  void LoadData() { Init(); }

 private:
  void OnContinue();
  void BuildPodium(Node& panel);
};

}  // namespace Vorn
