#pragma once
#include "core/ui/BasePopup.h"

namespace Vorn::FakeLeaderboard {

/// Announces the gold of a place on the podium of the week that has ended.
class FakeLeaderBoardCongratReward : public BasePopup {
 public:
  Label *m_RankText = nullptr, *m_CoinRewardText = nullptr;

  void Build();
  void Awake() override;
  void SetData(int rank, int gold) {
    m_RankText->text = fmt::format("YOUR RANK : {0}", rank);
    m_CoinRewardText->text = std::to_string(gold);
  }

 private:
  Button* m_BtnClaim = nullptr;
};

}  // namespace Vorn::FakeLeaderboard
