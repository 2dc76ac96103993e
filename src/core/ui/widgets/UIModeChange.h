/*
 * Applies one of two looks to a view from three lists: nodes to show or hide, images to give a
 * sprite, labels to give a style. SetUI runs through all of them and keeps no state, so it can be
 * called again at any time.
 */
#pragma once
#include "core/base/GameBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vorn {

struct ObjectChangeActive {
  Node* targetObject;
  bool activeWhenHard;
  // With `activeWhenHard` false the node shows in normal mode and hides in hard mode. The target
  // must be set, as it is not checked.
  void OnChange(bool isHard) const { targetObject->SetActive(isHard == activeWhenHard); }
};

struct ObjectChangeSprite {
  Image* image;
  Sprite spriteNormal, spriteHard;
  void OnChange(bool isHard) const { image->sprite = isHard ? spriteHard : spriteNormal; }
};

struct TextChangeMat {
  Label* image;
  TextStyle matNormal, matHard;
  void OnChange(bool isHard) const { image->style = isHard ? matHard : matNormal; }
};

/// Switches parts of its own view between their normal and their hard-level look.
class UIModeChange : public GameBehaviour {
 public:
  std::vector<ObjectChangeActive> objectChangeActives;
  std::vector<ObjectChangeSprite> objectChangeSprites;
  std::vector<TextChangeMat> textChangeMats;

  void SetUI(bool isHard) const {
    for (const auto& change : objectChangeActives) change.OnChange(isHard);
    for (const auto& change : objectChangeSprites) change.OnChange(isHard);
    for (const auto& change : textChangeMats) change.OnChange(isHard);
  }
};

}  // namespace Vorn
