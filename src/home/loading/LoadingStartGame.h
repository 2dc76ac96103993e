#pragma once
#include "engine/ui/Image.h"

namespace Vorn {

/// The first scene: opens the level package, then gives way to the service scene.
class LoadingStartGame : public Component {
 public:
  Image* progressBar = nullptr;

  void Build();
  void Start() override;

 private:
  Routine LoadService();
};

}  // namespace Vorn
