/*
 * Declares a bare counter and its lives variant. Awake calls the virtual Init, so an override of
 * Init has to call the base version to keep the click wired.
 */
#pragma once
#include "core/player/ResourceType.h"
#include "core/ui/ScreenBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vorn {

/// A plain counter whose owner sets its text and its click.
class ResourceUI : public ScreenBehaviour {
 public:
  ResourceType type = ResourceType::Gold;
  Action onClick;

  void Build(const Placement& placement, Sprite icon);
  void SetText(std::string text) { m_Text->text = std::move(text); }
  virtual void Init();
  virtual void UpdateUI() {}
  void Awake() override { Init(); }

 protected:
  // Null until Build, so SetText and Init have to come after it.
  Button* m_Btn = nullptr;
  Label* m_Text = nullptr;
};

class LifeResourceUI : public ResourceUI {
 public:
  void Build(const Placement& placement);
  void Init() override;
  void UpdateUI() override;

 private:
  Label* m_LifeCount = nullptr;
  Node* m_Unlimited = nullptr;
};

}  // namespace Vorn
