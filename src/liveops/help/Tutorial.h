#pragma once
#include "core/ui/BasePopup.h"

namespace Vorn {

/// A live event's help panel: its rules pop in one after another, and only then can it be closed.
/// Instantiate it last under the event's popup; it starts hidden.
class Tutorial : public BasePopup {
 public:
  struct Step {
    Sprite picture;
    std::string caption;
  };

  bool canDisable = false;

  /// Has room for four steps.
  void Build(std::string title, const kit::Tone& tone, const std::vector<Step>& steps);
  void Show() override;
  void Hide() override;

 private:
  Routine PopInEffects();

  std::vector<Node*> m_Effects;
};

}  // namespace Vorn
