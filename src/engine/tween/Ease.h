#pragma once

namespace Vorn {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
  /// At the end as soon as it starts.
  Zero,
  /// The tween's own curve (Tween::SetEase with a function); linear without one.
  Custom,
};

/// The curve at `t`: exactly 0 at 0 and exactly 1 at 1.
float Evaluate(Ease ease, float t);

}  // namespace Vorn
