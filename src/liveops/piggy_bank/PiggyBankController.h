#pragma once
#include "core/base/Singleton.h"
#include "core/events/Controller.h"
#include "core/ui/EventShowHome.h"
#include "liveops/piggy_bank/PiggyBankData.h"
#include "liveops/piggy_bank/PiggyBankPopup.h"

namespace Vorn {

/// Puts gold aside at every win, and sells it back. At home it announces its unlock and its two thresholds.
class PiggyBankController : public Controller<PiggyBankController, Singleton<PiggyBankController>>,
                            public IEventShowHome {
 public:
  static constexpr const char* DataKey = "piggy_bank_data";

  /// Loads the designer data.
  void Build();
  const PiggyBankConfig& Config() const { return m_Config; }
  PiggyBankData& Record() const { return *m_Data; }
  bool IsUnlock() const { return m_Data->IsUnlock; }
  bool IsHome() const { return m_IsHome; }

  std::int64_t GoldAccumulate() const { return m_Data->GoldAccumulate; }
  /// Up to the cap.
  void SetGoldAccumulate(std::int64_t gold);
  /// What the bank held before the last win put its share in, for the won popup to count up from.
  std::int64_t GoldBeforeWin() const { return m_GoldBeforeWin.value_or(GoldAccumulate()); }
  /// What each win puts aside.
  std::int64_t GoldAccumulateWinLevel() const { return m_Config.goldAccumulateWinLevel; }
  /// It can be bought from the first, and is full at the second.
  std::int64_t GoldRequired1() const { return m_Config.goldRequired1; }
  std::int64_t GoldRequired2() const { return m_Config.goldRequired2; }
  int PurchaseTimes() const { return m_Data->purchaseTimes; }
  bool CanBuy() const { return GoldAccumulate() >= GoldRequired1(); }
  bool IsFull() const { return GoldAccumulate() >= GoldRequired2(); }
  float ShareOfCap(std::int64_t gold) const { return static_cast<float>(gold) / static_cast<float>(GoldRequired2()); }

  void ShowPiggyBank();
  /// Refreshes every piggy button.
  static void LoadHomeButton();
  /// Pays the bank out and locks it.
  void OnPurchaseSuccess();
  void OnPurchaseFailed() {}

  void BehaviourAwake() override;
  int Priority() const override { return 4; }
  /// Answering yes uses the announcement up.
  bool IsNeedShow() override;
  void OnShow() override { ShowPiggyBank(); }
  void OnHide() override;

 private:
  void OnEnterHome();
  /// Puts the win's share aside with the win, which is saved in the same frame.
  void OnWin();

  PiggyBankConfig m_Config;
  std::shared_ptr<PiggyBankData> m_Data = std::make_shared<PiggyBankData>();
  Ref<PiggyBankPopup> m_PopupPiggyBank;
  bool m_IsHome = false;
  std::optional<std::int64_t> m_GoldBeforeWin;
};

}  // namespace Vorn
