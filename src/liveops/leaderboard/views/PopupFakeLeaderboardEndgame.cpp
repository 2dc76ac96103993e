/*
 * Shows a level's outcome on one of three panels, with each show method hiding them all before it
 * turns its own on. ShowRankup fills the rows around the player from the weekly board and then
 * either starts DoPromote, which animates the climb over several seconds, or goes straight to
 * ShowRank. DoPromote ends in ShowRank too, so the rank panel closes both paths.
 */
#include "liveops/leaderboard/views/PopupFakeLeaderboardEndgame.h"

#include "core/base/Controllers.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Motion.h"
#include "liveops/leaderboard/FakeLeaderboardController.h"

namespace Vorn::FakeLeaderboard {
namespace {
constexpr float RowScale = 1.1f;

FakeLeaderboardController& Board() { return Controllers::Require<FakeLeaderboardController>(); }

/// Empty for no rank.
std::string RankName(const LeaderboardRankData& rank) {
  return rank.rankName == FakeLeaderboardRankType::Unrank ? "" : EnumName(rank.rankName);
}
}  // namespace

void PopupFakeLeaderboardEndgame::HideAllPanel() {
  for (Node* panel : {m_panelWinTrophy, m_panelRank, m_panelRankup}) panel->SetActive(false);
}

void PopupFakeLeaderboardEndgame::ShowWinTrophy(int trophyEarn) {
  HideAllPanel();
  m_txtWintrophy->text = fmt::format("You get x{}", trophyEarn);
  m_txtWintrophy2->text = trophyEarn == 1 ? "Trophy!" : "Trophies!";
  m_panelWinTrophy->SetActive(true);
}

void PopupFakeLeaderboardEndgame::ShowRankup(bool isPromote, bool isRankUp) {
  HideAllPanel();
  FakeLeaderboardController& board = Board();
  const int position = board.UserPosition(TypeRank::Weekly);
  for (int row = 0; row < std::ssize(m_otherUserRankCellViews); ++row) {
    // Rows 0 and 1 take the two places above the player and the others start right below: at
    // position 10 the rows show 8, 9, 11 and on to 18, leaving out 10.
    const int shown = position + (row < 2 ? row - 2 : row - 1);
    const auto entry = board.leaderDataSave ? board.leaderDataSave->GetWeeklyPlayerByIndex(shown) : std::nullopt;
    m_otherUserRankCellViews[row]->LoadData(entry ? &*entry : nullptr, TypeRank::Weekly, true, false);
  }
  m_panelRankup->SetActive(true);
  m_transMyRankAllView->SetActive(true);
  Node& mine = m_myRankCellView->GetNode();
  // A finished climb leaves the row in the scrolled column, so it goes back to its starting parent
  // before the next one.
  mine.SetParent(*m_transMyRankParent, Keep::LocalPlacement);
  mine.position = Vec3();
  board.UpdateMyUserCellView(*m_myRankCellView);
  const LeaderboardRankData rank = board.UserRank();
  m_myRankOnRankup->text = RankName(rank);
  m_imgRankOnRankup->sprite = rank.rankView();
  if (isRankUp)
    StartRoutine(DoPromote(isPromote));
  else
    ShowRank(isPromote);
}

Routine PopupFakeLeaderboardEndgame::DoPromote(bool isPromote) {
  co_await EndOfFrame();
  Node& mine = m_myRankCellView->GetNode();
  m_rankScroll->SetNormalizedPosition(1);  // the lowest rows
  // Taken out of the bottom band, which is hidden a second later and would take the row with it.
  mine.SetParent(*m_panelRankup);
  co_await Seconds(1);

  m_transMyRankAllView->SetActive(false);
  const Vec3 scale = mine.scale;
  // OutBack runs past its target, here below 0, so the exact end is set once more on completion.
  Tweens::Value(*this, 1, 0, 0.5f, [this](float share) { m_rankScroll->SetNormalizedPosition(share); })
      .SetEase(Ease::OutBack)
      .OnComplete([this] { m_rankScroll->SetNormalizedPosition(0); });
  co_await Seconds(0.5);

  mine.scale = scale * RowScale;
  Tweens::Move(mine, m_otherUserRankCellViews.at(2)->GetNode().WorldPosition(), 0.5f).SetEase(Ease::OutBack);
  // Longer than the 0.5 second move, so the row has landed before it joins the column.
  co_await Seconds(0.6);

  mine.scale = scale;
  mine.SetParent(*m_transNewRankParent);
  // Right after the two rows above: for a player at 10 the column now reads 8, 9, 10, 11.
  mine.SetSiblingIndex(2);
  co_await Seconds(3);
  m_panelRankup->SetActive(false);
  ShowRank(isPromote);
}

void PopupFakeLeaderboardEndgame::ShowRank(bool isPromote) {
  HideAllPanel();
  m_panelRank->SetActive(true);
  FakeLeaderboardController& board = Board();
  const LeaderboardRankData rank = board.UserRank();
  m_myRank->text = fmt::format("#{} {}", board.UserPosition(TypeRank::Weekly), EnumName(rank.rankName));
  m_myRankPromote->text = RankName(rank);
  m_myRank->GetNode().SetActive(!isPromote);
  m_myRankPromote->GetNode().Parent()->SetActive(isPromote);
  m_imgRank->sprite = rank.rankView();
}

}  // namespace Vorn::FakeLeaderboard
