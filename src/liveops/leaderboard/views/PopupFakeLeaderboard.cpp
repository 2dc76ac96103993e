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
  tabWorld->btnTab->onClick.Connect(*this, [this] { ShowTabWorld(); });
  tabCountry->btnTab->onClick.Connect(*this, [this] { ShowTabCountry(); });
  txtUnlockLevel->text = fmt::format("Unlock at level {0}", Board().dataConfig.levelUnlockFeature + 1);
}

void PopupFakeLeaderboard::ShowTabWeekly() {
  FakeLeaderboardController& board = Board();
  if (board.leaderDataSave && board.leaderDataSave->wasInitFirstTime && board.IsEndWeek()) board.OnEndWeekly();
  typeRank = TypeRank::Weekly;
  timeWeekly->GetNode().SetActive(true);
  tabWorld->ActiveTab(false);
  tabCountry->ActiveTab(false);
  tabWeekly->ActiveTab(true);
  timeWeekly->SetupCooldownTime();
  timeWeekly->FinishEvent = Guard([] { Board().OnEndWeekly(); });
  LoadData();
}

void PopupFakeLeaderboard::ShowTabWorld() {
  typeRank = TypeRank::World;
  timeWeekly->GetNode().SetActive(false);
  tabWeekly->ActiveTab(false);
  tabCountry->ActiveTab(false);
  LoadData();
}

void PopupFakeLeaderboard::ShowTabCountry() {
  typeRank = TypeRank::Country;
  timeWeekly->GetNode().SetActive(false);
  tabWorld->ActiveTab(false);
  tabWeekly->ActiveTab(false);
  LoadData();
}

void PopupFakeLeaderboard::SetPopupType(PopupType type) {
  switch (type) {
    case PopupType::UserInfor:
      return SetActive(m_panelUserInfor, true);
    case PopupType::UserNameEdit:
      return SetActive(m_panelUsernameEdit, true);
    case PopupType::UserAllRank:
      SetActive(m_panelUserInfor, false);
      SetActive(m_panelUsernameEdit, false);
      return SetActive(m_panelAllUser, true);
  }
}

void PopupFakeLeaderboard::ShowLockScreen() {
  SetActive(screenLock, true);
  SetActive(screenLeaderboard, false);
}

void PopupFakeLeaderboard::ShowScreenActive() {
  SetActive(screenLock, false);
  SetActive(screenLeaderboard, true);
}

}  // namespace Vorn::FakeLeaderboard
