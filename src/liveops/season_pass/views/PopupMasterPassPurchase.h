#pragma once
#include "core/ui/BasePopup.h"
#include "liveops/season_pass/views/MasterPassBehaviour.h"

namespace Vorn {

/// Sells the normal and the ultimate pass. The controller's grants deliver them; this only closes.
class PopupMasterPassPurchase : public BasePopup, public MasterPassAccess {
 public:
  static const std::string& NormalBundleId() { return MasterPassConstants().NormalBundleId(); }
  static const std::string& UltimateBundleId() { return MasterPassConstants().UltimateBundleId(); }

  void Build();
  void Start() override;
  void Update() override { m_TxtEndTime->text = MasterPassController().GetRemainTimeText(); }
  void Show() override;
  void SetPrice();
  void OnClickPurchase(const std::string& id);
  /// The store's delivery of each pass, after the controller's grant has run. A restore opens nothing.
  void OnPurchaseSuccessNormal(bool isRestore);
  void OnPurchaseUltimateSuccess(bool isRestore);
  /// Gets out of the way of the bought pass, whichever it is.
  void OnPurchaseSuccess(bool isUltimate);

 private:
  Button *m_BtnPurchase = nullptr, *m_BtnPurchaseUltimate = nullptr;
  Label* m_TxtEndTime = nullptr;
};

}  // namespace Vorn
