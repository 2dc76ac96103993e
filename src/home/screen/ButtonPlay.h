#pragma once
#include "core/base/GameBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vorn {

/// The look of the play button: the next level's number, on green or on the hard levels' purple.
class ButtonPlay : public GameBehaviour {
 public:
  void Build(Vec2 position);
  Button& Btn() const { return *m_Btn; }
  /// The caption on the green face.
  Label& LevelText() const { return *m_ListText.front(); }
  bool LevelHard() const;
  void UpdateState();

  void Awake() override;

 private:
  Button* m_Btn = nullptr;
  Image* m_BtnImg = nullptr;
  Node *m_ObjNormal = nullptr, *m_ObjSuperHard = nullptr;
  std::vector<Label*> m_ListText;
};

}  // namespace Vorn
