#pragma once
#include "core/base/GameBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vorn {

class BlockObject;
enum class Colors;

/// A placed block's panel: its obstacles, its second colour and its removal. The block is outlined while it is open.
class BlockEditorCanvas : public GameBehaviour {
 public:
  void Build(BlockObject& block);
  void SetBlockObject(BlockObject& block);
  void TogglePanelEdit() { SetOpen(!m_PanelEdit->IsActiveSelf()); }
  void OffPanelEdit() { SetOpen(false); }
  void SetMoreColor(Colors color);

 private:
  void SetOpen(bool isOpen);
  /// Makes a change to the block, and has its look, the balance and this panel follow.
  void Edit(const std::function<void(BlockObject&)>& change);
  void OnClickColor();
  void OnClickDestroy();
  void Refresh();

  Ref<BlockObject> m_BlockObject;
  Node* m_PanelEdit = nullptr;
  Button *m_BtnColor = nullptr, *m_BtnLayer = nullptr;
  Image* m_ImgColor = nullptr;
  Label* m_TextInfo = nullptr;
};

}  // namespace Vorn
