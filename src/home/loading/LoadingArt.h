#pragma once
#include "engine/ui/Image.h"

namespace Vorn {

/// The picture that both loading screens show, so that one hands over to the other unseen. Returns the bar.
Image& AddLoadingArt(Node& screen);

/// Turns its node at a steady pace.
class AutoRotate : public Component {
 public:
  enum class spaceEnum { Local, World };
  explicit AutoRotate(Vec3 degreesPerSecond = {}) : rotateVector(degreesPerSecond) {}

  Vec3 rotateVector;
  spaceEnum rotateSpace = spaceEnum::Local;
  void Update() override;
};

/// Cycles the sprite of its node's image.
class LoopFrames : public Component {
 public:
  int fps = 60;
  std::vector<Sprite> listFrames;
  void Update() override;

 private:
  std::size_t m_Count = 0;
  double m_LastTime = 0;
};

}  // namespace Vorn
