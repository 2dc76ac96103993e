/*
 * Declares the home page bar, which combines event-driven redraws, a clock refreshed every frame
 * and a key animation played when it is enabled.
 */
#pragma once
#include "engine/anim/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "liveops/season_pass/views/MasterPassBehaviour.h"

namespace Vorn {

/// The bar across the home page. Its first tap joins the pass.
class MasterPassHomeButton : public MasterPassBehaviour {
 public:
  void Build();
  void SetUI();
  void CheckAddedKey();
  void PlayKeyAnimation();
  void OnClick();
  void OnEndPass();

  void Awake() override;
  void OnEnable() override;
  void Update() override { m_TxtTime->text = MasterPassController().GetRemainTimeText(); }

 private:
  // Kept apart from SetUI, so an UPDATE_STATE event redraws the bar without showing or hiding it.
  void UpdateVisibility();

  Button* m_Btn = nullptr;
  Label *m_TxtTime = nullptr, *m_TxtQuantity = nullptr, *m_TxtAddedKey = nullptr;
  Image* m_ImgProgress = nullptr;
  Node *m_PanelInit = nullptr, *m_PanelJoint = nullptr, *m_PanelQuantity = nullptr, *m_AddedKey = nullptr;
  ParticleSystem* m_VfxClaimed = nullptr;
  // Taken once in Awake; the start and end point of each key animation are worked out from it.
  Vec3 m_KeyPosition{};
  Sequence m_KeyAnimation;
};

}  // namespace Vorn
