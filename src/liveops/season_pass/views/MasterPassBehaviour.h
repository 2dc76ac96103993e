/*
 * Gives views short static access to the pass's controllers, config and record, all through the
 * controller singleton, which must exist first.
 */
#pragma once
#include "core/ui/ScreenBehaviour.h"
#include "liveops/season_pass/MasterPassController.h"

namespace Vorn {

/// The pass's model, for its views.
struct MasterPassAccess {
  // The accessor hides the class of the same name inside this struct, hence the Vorn:: prefix.
  static Vorn::MasterPassController& MasterPassController() { return *Vorn::MasterPassController::Instance(); }
  static auto& MasterPassDataController() { return MasterPassController().DataController(); }
  static auto& MasterPassRewardController() { return MasterPassController().RewardController(); }
  static auto& MasterPassConfig() { return MasterPassController().Config(); }
  static auto& MasterPassItemConfig() { return MasterPassController().ItemConfig(); }
  static auto& MasterPassConstants() { return MasterPassController().Constants(); }
  static MasterPassData& Record() { return MasterPassDataController().Data(); }
};

// Views with another base can call MasterPassAccess directly, as its members are static.
class MasterPassBehaviour : public ScreenBehaviour, public MasterPassAccess {};

}  // namespace Vorn
