#pragma once
#include "liveops/piggy_bank/PiggyBankHomeButton.h"

namespace Vorn {

/// The well in the won popup, where a win's gold drops into the bank.
class PiggyBankEndGame : public GameBehaviour {
 public:
  void Build();
  /// Shows the gold that the win has put aside flying into the bank.
  void OnEndShow();

  void Awake() override;

 private:
  Routine FlyCoins();
  void OnCoinsLanded();
  /// Swells to `scale` times its size and settles back, in `duration` seconds.
  void ScaleOutBack(Node& target, float duration, float scale);

  Label* m_TxtGoldPiggyBank = nullptr;
  PiggyBankHomeButton* m_BtnPiggyBank = nullptr;
};

}  // namespace Vorn
