#pragma once
#include "core/player/ResourceType.h"
#include "engine/anim/Rig.h"
#include "home/level_end/LevelResultPopup.h"

namespace Vorn {

class PiggyBankEndGame;

/// Pays for a win, and leads on to the next level or home. The player's level has moved on by the time it shows.
class PopupLevelWin : public LevelResultPopup {
 public:
  Button *btnNext = nullptr, *btnGetX2 = nullptr;
  Label *textGold = nullptr, *textGoldX2 = nullptr;
  Rig* animPerfect = nullptr;
  /// A layout group that holds the gold's well and the piggy bank's.
  Node* rewardRow = nullptr;
  PiggyBankEndGame* piggyBankEndGame = nullptr;

  void Build();
  void Start() override;
  void Show() override;
  void Hide() override { HideAtOnce(); }
  bool CheckShowRating() const;
  void OnComplete();

 private:
  Routine ShowPopupRating();
  void SetButtonsShown(bool isShown);
  void Present();
  void OnNext();
  void OnGetX2();
  void Pay(int gold, ItemFrom from);
};

}  // namespace Vorn
