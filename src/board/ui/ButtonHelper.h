#pragma once
#include "core/config/GameplayConfig.h"
#include "core/events/EventParam.h"
#include "core/ui/ScreenBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vorn {

/// The freeze or hammer button: locked, counted, or offering more.
class ButtonHelper : public ScreenBehaviour {
 public:
  ResourceType helperType = ResourceType::Freeze;
  Button* btn = nullptr;

  /// The button's node is named "btnFreeze" or "btnHammer".
  void Build(const HelperData& helper, const Placement& placement);
  bool IsUnlock() const;
  void SetUI();
  void OnClick();

  void Start() override;
  void OnEnable() override { SetUI(); }
  void Update() override;

 private:
  void UseHelper();
  void OnUpdateResource(const EventParam& param);

  Node *m_PanelLock = nullptr, *m_PanelMain = nullptr, *m_PanelAdd = nullptr;
  Label *m_TextLevelUnlock = nullptr, *m_TextQuantity = nullptr;
  Image* m_ImgFreezeProgress = nullptr;
  int m_LevelUnlock = 1;
};

}  // namespace Vorn
