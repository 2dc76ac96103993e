#pragma once
#include "core/base/GameBehaviour.h"
#include "core/config/HybridConfig.h"
#include "engine/anim/Rig.h"
#include "engine/ui/Label.h"

namespace Vorn {

/// One tab of the bar.
class HomeTab : public GameBehaviour {
 public:
  TabType type = TabType::Home;
  Action onClick;

  void Build(const TabConfig& config);
  void SetData(const TabConfig& config);
  bool Active() const { return m_IsActive; }
  /// Raises the icon over the tab's name, or lowers it again.
  void Active(bool isActive);
  void SetTabName() { m_TabName->text = EnumName(type); }
  void SetLock(bool isLock);
  Vec2 GetSize() const { return GetNode().Size(); }
  float GetPosX() const { return GetNode().position.x; }
  /// Keeps the tab wide enough in a crowded bar: the bar may not make it narrower than that.
  void SetSize(int numTab);

  void Start() override;

 private:
  Rig* m_Icon = nullptr;
  Node* m_Lock = nullptr;
  Label* m_TabName = nullptr;
  bool m_IsLock = false, m_IsActive = false;
};

/// The art that both tab bars share.
struct TabBarFrame {
  static constexpr float Height = 176;

  /// Puts the bar along the bottom of its parent.
  explicit TabBarFrame(Node& bar);
  Node *marker, *layout;
};

}  // namespace Vorn
