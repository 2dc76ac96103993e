/*
 * Runs the leaderboard page. Start connects the buttons and tabs; a tapped tab leads to ShowBoard,
 * which records the board, redraws the other tabs and has LoadData refill the panel. An ended week
 * is settled both when the weekly tab is shown and when the countdown finishes, each time after
 * asking IsEndWeek.
 */
#include "liveops/leaderboard/views/PopupFakeLeaderboard.h"

#include "liveops/leaderboard/FakeLeaderboardController.h"
#include "liveops/leaderboard/views/PopupFakeLeaderboardUserInfor.h"
#include "liveops/leaderboard/views/PopupFakeLeaderboardUserNameEdit.h"

namespace Vorn::FakeLeaderboard {
namespace {
FakeLeaderboardController& Board() { return Controllers::Require<FakeLeaderboardController>(); }
}  // namespace

void PopupFakeLeaderboard::Start() {
  SetEvent(m_btnEditNameShow, [this] { SetPopupType(PopupType::UserNameEdit); });
  SetEvent(m_btnEditNameHide, [this] { SetPopupType(PopupType::UserAllRank); });
  SetEvent(m_btnUserInforHide, [this] { SetPopupType(PopupType::UserAllRank); });
  SetEvent(m_btnUserInforShow1, [this] { SetPopupType(PopupType::UserInfor); });
  SetEvent(m_btnUserInforShow2, [this] { SetPopupType(PopupType::UserInfor); });
  // Added to the tab's own handler, which draws it selected.
  tabWeekly->btnTab->onClick.Connect(*this, [this] { ShowTabWeekly(); });
  tabWorld->btnTab->onClick.Connect(*this, [this] { ShowBoard(TypeRank::World); });
  tabCountry->btnTab->onClick.Connect(*this, [this] { ShowBoard(TypeRank::Country); });
  // A configured level of 9 reads "Unlock at level 10".
  txtUnlockLevel->text = fmt::format("Unlock at level {0}", Board().dataConfig.levelUnlockFeature + 1);
}

void PopupFakeLeaderboard::ShowTabWeekly() {
  FakeLeaderboardController& board = Board();
  // Settled before ShowBoard fills the panel, so the board is read after the week has been closed.
  if (board.leaderDataSave && board.leaderDataSave->wasInitFirstTime && board.IsEndWeek()) board.OnEndWeekly();
  // Needed when this is called without a tap, since ShowBoard only draws tabs unselected.
  tabWeekly->ActiveTab(true);
  timeWeekly->GetNode().SetActive(true);
  StartWeeklyCountdown();
  ShowBoard(TypeRank::Weekly);
}

void PopupFakeLeaderboard::StartWeeklyCountdown() {
  if (!Board().leaderDataSave) {
    // Drops the handler of an earlier countdown; without a record there is no week to settle.
    timeWeekly->FinishEvent = {};
    return timeWeekly->SetupCooldownTime();
  }
  timeWeekly->SetupCooldownTime(Board().WeekEnd());
  // It may reach zero in the week's last second; the week has ended only after it, and then the next one counts.
  timeWeekly->FinishEvent = Guard([this] {
    if (Board().IsEndWeek()) Board().OnEndWeekly();
    StartWeeklyCountdown();
  });
}

void PopupFakeLeaderboard::ShowBoard(TypeRank board) {
  // Set before LoadData, which passes typeRank on to the panel.
  typeRank = board;
  timeWeekly->GetNode().SetActive(board == TypeRank::Weekly);
  // The tab that was tapped draws itself selected.
  for (const auto& [tab, type] :
       {std::pair(tabWeekly, TypeRank::Weekly), {tabWorld, TypeRank::World}, {tabCountry, TypeRank::Country}})
    if (type != board) tab->ActiveTab(false);
  LoadData();
}

void PopupFakeLeaderboard::SetPopupType(PopupType type) {
  switch (type) {
    case PopupType::UserInfor:
      return SetActive(m_panelUserInfor, true);
    case PopupType::UserNameEdit:
      return SetActive(m_panelUsernameEdit, true);
    case PopupType::UserAllRank:
      // The info and editor panels open over the board without closing each other, so going back
      // closes both.
      SetActive(m_panelUserInfor, false);
      SetActive(m_panelUsernameEdit, false);
      return SetActive(m_panelAllUser, true);
  }
}

void PopupFakeLeaderboard::ShowLockScreen() {
  // The two screens are switched together, here and in ShowScreenActive, so that one replaces the
  // other.
  SetActive(screenLock, true);
  SetActive(screenLeaderboard, false);
}

void PopupFakeLeaderboard::ShowScreenActive() {
  SetActive(screenLock, false);
  SetActive(screenLeaderboard, true);
}

}  // namespace Vorn::FakeLeaderboard
