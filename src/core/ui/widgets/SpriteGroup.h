#pragma once
#include "engine/tween/Fades.h"

namespace Vorn {

/// Fades together all the images that were under its node when it started.
class SpriteGroup : public Component {
 public:
  const std::vector<Ref<Image>>& Renderers() const { return m_Renderers; }

  /// The tween of the last image; an empty one when there is none.
  Tween DOFade(float endValue, float duration) {
    Tween last;
    for (Image* image : m_Renderers)
      if (image) last = Tweens::Fade(*image, endValue, duration);
    return last;
  }

  void Start() override {
    const auto found = GetNode().GetAllInChildren<Image>(Search::IncludeInactive);
    m_Renderers.assign(found.begin(), found.end());
  }

 private:
  std::vector<Ref<Image>> m_Renderers;
};

}  // namespace Vorn
