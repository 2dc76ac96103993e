#pragma once
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "liveops/season_pass/views/MasterPassBehaviour.h"

namespace Vorn {

class PopupMasterPass;

/// The pass's level, the keys towards the next, and the time left.
class MasterPassHeaderUI : public MasterPassBehaviour {
 public:
  static constexpr float Height = 470;

  void Build();
  void Init(PopupMasterPass& popup) { m_Popup = &popup; }
  /// Ends any animation.
  void SetUI();
  /// Counts up, a milestone a step, from what the player last saw.
  void HandleLevelUpAnimation(float stepDuration, Action onComplete);
  /// `format` has one "{0}".
  static Tween DONumber(Label& text, int from, int to, float duration, std::string format);

  void LateUpdate() override { m_TxtEndTime->text = MasterPassController().GetRemainTimeText(); }

 private:
  void ShowProgress(const MasterPassProgress& progress);
  void ShowLevel(int level);

  PopupMasterPass* m_Popup = nullptr;  ///< an ancestor
  Label *m_TxtEndTime = nullptr, *m_TxtKeyProgress = nullptr, *m_TxtLevel = nullptr;
  Image* m_ImgProgress = nullptr;
  Sequence m_LevelUp;
};

}  // namespace Vorn
