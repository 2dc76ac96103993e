#pragma once
#include "core/ui/ScreenBehaviour.h"
#include "engine/anim/Rig.h"

namespace Vorn {

/// Opens the sale of the pass; once that is bought, it says so.
class MasterPassActivateButton : public ScreenBehaviour {
 public:
  void Build(const Placement& placement);
  void SetActivate(bool isActivate);
  void Start() override;

 private:
  Button* m_BtnActivate = nullptr;
  Rig* m_AnimBtnActivate = nullptr;
};

}  // namespace Vorn
