#pragma once
#include "core/player/ResourceType.h"
#include "core/ui/ScreenBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vorn {

/// A counter that follows one resource of the wallet.
class PanelResource : public ScreenBehaviour {
 public:
  explicit PanelResource(ResourceType type) : m_Type(type) {}

  Button* btn = nullptr;
  Label* textQuantity = nullptr;

  /// A pill with the icon on its left and a plus on its right; all of it is the button.
  void Build(const Placement& placement, Sprite icon, std::string buttonName);
  ResourceType Type() const { return m_Type; }
  Node& Icon() const { return *GetNode().Find("Icon"); }
  void SetText(std::string text) { textQuantity->text = std::move(text); }

  virtual void Init();
  virtual void OnClick() {}
  virtual void UpdateUI();
  void Awake() override { Init(); }

 protected:
  Node* m_Plus = nullptr;

 private:
  ResourceType m_Type;
};

/// Leads to the shop page at home, and to the quick shop in a level.
class PanelGold : public PanelResource {
 public:
  PanelGold() : PanelResource(ResourceType::Gold) {}
  /// About 300 by 84.
  void Build(const Placement& placement);
  void OnClick() override;
  void UpdateUI() override;
};

/// Leads to the lives popup while a life is missing.
class PanelLive : public PanelResource {
 public:
  PanelLive() : PanelResource(ResourceType::Live) {}

  Label* textLifeCount = nullptr;
  Node* panelUnlimited = nullptr;

  void Build(const Placement& placement);
  void OnClick() override;
  void UpdateUI() override;
  void OnEnable() override { UpdateUI(); }
  void FixedUpdate() override { UpdateUI(); }
};

}  // namespace Vorn
