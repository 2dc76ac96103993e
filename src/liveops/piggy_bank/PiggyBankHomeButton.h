#pragma once
#include "core/ui/ScreenBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vorn {

/// Opens the piggy bank and shows how full it is; hidden while it is locked.
class PiggyBankHomeButton : public ScreenBehaviour {
 public:
  /// For a side column at home.
  void Build();
  /// For the won popup: the whole of its parent is the button.
  void Build(const Placement& pig, const Placement& bar);
  void LoadInfo();
  /// As if the bank held that much.
  void LoadInfo(std::int64_t gold);

  void Awake() override;

 private:
  void AddGauge(const Placement& placement);

  Button* m_HomeButton = nullptr;
  Image* m_Slider = nullptr;
  Label* m_TxtFull = nullptr;
};

}  // namespace Vorn
