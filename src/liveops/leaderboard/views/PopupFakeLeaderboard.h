#pragma once
#include "core/time/TimeCooldown.h"
#include "core/ui/BasePopup.h"
#include "kit/PopupFrame.h"
#include "liveops/leaderboard/views/ButtonTabLeaderboard.h"
#include "liveops/leaderboard/views/PopupFakeLeaderboardAllUser.h"

namespace Vorn::FakeLeaderboard {

class PopupFakeLeaderboardUserNameEdit;
class PopupFakeLeaderboardUserInfor;
class PopupFakeLeaderboardEndgame;

/// The leaderboard page: the lock screen, or the three boards with the player's info and name editor over them. It
/// is a popup that stays open on its page, with neither a dimmer nor a close button.
class PopupFakeLeaderboard : public BasePopup {
 public:
  enum class PopupType { UserAllRank, UserNameEdit, UserInfor };

  Node* m_panelHeader = nullptr;
  Button *m_btnEditNameShow = nullptr, *m_btnEditNameHide = nullptr;
  Button *m_btnUserInforShow1 = nullptr, *m_btnUserInforShow2 = nullptr, *m_btnUserInforHide = nullptr;
  PopupFakeLeaderboardAllUser* m_panelAllUser = nullptr;
  PopupFakeLeaderboardUserNameEdit* m_panelUsernameEdit = nullptr;
  PopupFakeLeaderboardUserInfor* m_panelUserInfor = nullptr;
  PopupFakeLeaderboardEndgame* m_panelEndgame = nullptr;
  ButtonTabLeaderboard *tabWeekly = nullptr, *tabWorld = nullptr, *tabCountry = nullptr;
  TimeWeekly* timeWeekly = nullptr;
  TypeRank typeRank = TypeRank::Weekly;
  Node *screenLock = nullptr, *screenLeaderboard = nullptr;
  Label* txtUnlockLevel = nullptr;

  /// Over the whole page, less the tab bar's height at the bottom.
  void Build(float bottomMargin);
  void Start() override;

  /// Settles an ended week first.
  void ShowTabWeekly();
  /// The World or the Country board; Weekly without settling.
  void ShowBoard(TypeRank board);
  void LoadData() { m_panelAllUser->Init(*this, typeRank); }
  void SetPopupType(PopupType type);
  void ShowLockScreen();
  void ShowScreenActive();

  /// For the templates of the panels over the board: a frame over all of `view`, which starts hidden. Returns the
  /// sheet.
  static Node& AddSubPanel(Component& view, const kit::PopupLook& look, Button*& close, std::string closeName);

 private:
  /// To the end of the running week, which it settles when it comes.
  void StartWeeklyCountdown();
};

}  // namespace Vorn::FakeLeaderboard
