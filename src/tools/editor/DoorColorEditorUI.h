#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Vorn {

enum class Colors;

/// Chooses the colour of the cups to queue, and shows how many of them the blocks still lack.
class DoorColorEditorUI : public Component {
 public:
  void Build(Colors color, const Placement& placement);
  void UpdateUI();

 private:
  Colors m_Color{};
  Label* m_TextQuantity = nullptr;
  Button* btnChangeColor = nullptr;
  Node* m_ObjOutline = nullptr;
};

}  // namespace Vorn
