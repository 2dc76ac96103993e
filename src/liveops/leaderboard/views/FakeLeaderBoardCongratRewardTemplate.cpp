/*
 * Lays out the weekly prize popup, with a spotlit trophy, the rank, the gold in a well and the
 * claim button. Both texts start empty and SetData writes them through the pointers stored here,
 * so Build must come first.
 */
#include "home/popups/PopupArt.h"
#include "kit/Gauges.h"
#include "kit/Icons.h"
#include "kit/Text.h"
#include "liveops/leaderboard/views/FakeLeaderBoardCongratReward.h"

namespace Vorn::FakeLeaderboard {

void FakeLeaderBoardCongratReward::Build() {
  BuildFrame({"Weekly Prize", kit::Gold, 1060});
  AddSpotlight(*mainPanel, {0, 230}, 280, Emoji("🏆"));
  m_RankText = &kit::AddText(*mainPanel, "m_RankText", At({0, 20}, {760, 90}), "", kit::Ink(66));
  Node& prize = AddImage(*mainPanel, "Prize", At({0, -120}, {420, 130}), kit::Well()).GetNode();
  AddImage(prize, "Coin", At({80, 0}, {100, 100}, Anchor::Left), kit::Coin());
  // The left inset of 150 keeps the amount clear of the coin.
  m_CoinRewardText = &kit::AddText(prize, "m_CoinRewardText", Stretch(150, 0, 30, 0), "", kit::Amount(72));
  m_BtnClaim = &kit::AddButton(*mainPanel, "m_BtnClaim", At({0, 140}, {440, 150}, Anchor::Bottom), kit::Green, "Claim");
}

}  // namespace Vorn::FakeLeaderboard
