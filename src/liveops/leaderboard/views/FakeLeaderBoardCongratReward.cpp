#include "liveops/leaderboard/views/FakeLeaderBoardCongratReward.h"

namespace Vorn::FakeLeaderboard {

void FakeLeaderBoardCongratReward::Awake() {
  BasePopup::Awake();
  // The gold is in the wallet already; this only closes.
  SetEvent(m_BtnClaim, [this] { OnHideClick(); });
}

}  // namespace Vorn::FakeLeaderboard
