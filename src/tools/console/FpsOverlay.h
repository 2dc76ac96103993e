#pragma once
#include "engine/ui/Label.h"

namespace Vorn {

/// The frame rate, in a corner over everything.
class FpsOverlay : public Component {
 public:
  float topOffset = 0;  ///< a share of the screen's height

  void Build();
  /// True when it is now shown.
  bool Toggle();
  void OnEnable() override;
  void Update() override;

 private:
  Label* m_Text = nullptr;
  double m_CountingSince = 0;
  int m_Frames = 0;
};

}  // namespace Vorn
