/*
 * Redraws a track cell from its index. The cell picks one of its three panels and, for a
 * milestone, passes the level on to both gifts and the level bar.
 */
#include "liveops/season_pass/views/MasterPassMilestoneUI.h"

#include "engine/tween/Fades.h"
#include "kit/Surfaces.h"

namespace Vorn {

void MasterPassLevelPanel::SetUI(int level) {
  const MasterPassProgress progress = MasterPassDataController().Progress();
  const kit::Tone& tone = level <= progress.level ? kit::Gold : kit::Blue;
  m_TxtMilestone->text = std::to_string(level);
  m_TxtMilestone->style = kit::Outlined(56, tone);
  m_PanelLevel->sprite = kit::Face(tone, Painter::Round);
  SetActive(m_PanelFree, level == 0);
  SetActive(m_PanelLevel, level > 0);
  // A fill tween still running from FillProgress would overwrite the value set next.
  Tweens::Kill(*m_ImgProgress);
  // At level 5, bars up to 4 are full, bar 5 shows the share of keys gathered, and those from 6 on
  // are empty.
  m_ImgProgress->fillAmount = level < progress.level ? 1 : level > progress.level ? 0 : progress.Share();
}

Tween MasterPassLevelPanel::FillProgress(float start, float end, float duration) {
  m_ImgProgress->fillAmount = start;
  return Tweens::FillAmount(*m_ImgProgress, end, duration);
}

void MasterPassMilestoneUI::SetUI(int index) {
  // Cell 1 holds milestone 0. The banner asks for -1 and the bank for Count(), and both count on
  // null coming back.
  const MasterPassMilestoneConfig* milestone = MasterPassConfig().GetMilestoneConfig(index - 1);
  m_PanelHeader->SetActive(index == 0);
  m_PanelMilestone->SetActive(milestone != nullptr);
  m_PanelBonusBank->SetActive(index == MasterPassConfig().Count() + 1);
  if (!milestone) return;

  const int level = milestone->passLevel, currentLevel = MasterPassDataController().CurrentLevel();
  m_FreeGiftUI->SetUI(milestone->freeGift, level);
  m_PremiumGiftUI->SetUI(milestone->premiumGift, level);
  m_PanelLevel->SetUI(level);
  m_FrameCurrent->SetActive(currentLevel == level);
  m_PanelLock->SetActive(currentLevel < level);
}

}  // namespace Vorn
