#pragma once
#include "core/base/GameBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Vorn {

/// The player's avatar, which opens the profile.
class ButtonProfile : public GameBehaviour {
 public:
  void Build(const Placement& placement);
  void Awake() override;
  void Start() override { ShowAvatar(); }

 private:
  void ShowAvatar();

  Image* m_Avatar = nullptr;
  Button* m_Button = nullptr;
};

}  // namespace Vorn
