#pragma once
#include "core/base/GameBehaviour.h"
#include "engine/anim/Rig.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace Vorn {

/// The multiplier's steps, the reached one raised and named ("x10"). Its value is the step less one.
class CoefficientsBar : public GameBehaviour {
 public:
  static constexpr const char* PLAY_ANIM_ID = "PLAY_ANIM_ID";

  Slider* barCoefficients = nullptr;
  Label* txtCoefficients = nullptr;
  Rig* skeletonAnimation = nullptr;

  void Build(const Placement& placement);
  /// At once, from the record.
  CoefficientsBar& InitValue();
  /// With the animation, the slider moves a second later.
  void SetupValue(bool isHaveAnim);
  void SetupWithValue(float value);
  void PlayAnim(float timeScale);
  /// The points of a win at a value of the bar; between steps it rounds.
  static int GetValue(float coefficients);

  void OnDestroy() override;

 private:
  std::string AnimId() const { return PLAY_ANIM_ID + std::to_string(InstanceId()); }
  void ShowLabel(float value);
};

}  // namespace Vorn
