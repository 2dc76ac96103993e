#pragma once
#include "engine/tween/Motion.h"

namespace Vorn {

struct SequentialObjectStep {
  std::vector<Node*> elements;
  float duration = 0.3f;
};

/// Pops groups of its view's nodes in, step after step.
class SequentialObjectAnimation : public Component {
 public:
  enum class TriggerType { AtStart, AtEnable };

  std::vector<SequentialObjectStep> steps;
  float delay = 0.1f;
  TriggerType triggerType = TriggerType::AtStart;

  void ShowAnimation() {
    // Finishing the last run first keeps a half-grown scale from being taken for the full one.
    m_Animation.Kill(true);
    m_Animation = Sequence(*this);
    for (const SequentialObjectStep& step : steps)
      for (Node* element : step.elements) element->SetActive(false);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      for (Node* element : steps[i].elements) {
        const Vec3 fullScale = std::exchange(element->scale, Vec3(0));
        element->SetActive(true);
        m_Animation.Insert(delay * i, Tweens::Scale(*element, fullScale, steps[i].duration).SetEase(Ease::OutBack));
      }
    }
  }

  void Start() override {
    if (triggerType == TriggerType::AtStart) ShowAnimation();
  }
  void OnEnable() override {
    if (triggerType == TriggerType::AtEnable) ShowAnimation();
  }

 private:
  Sequence m_Animation;
};

}  // namespace Vorn
