#include "liveops/balloon_streak/ItemMilestone.h"

#include "engine/tween/Motion.h"
#include "kit/Gauges.h"
#include "kit/Icons.h"
#include "liveops/balloon_streak/BalloonStreakController.h"

namespace Vorn {

void ItemMilestone::Build() {
  Node& root = GetNode();
  m_Fill = &kit::AddBar(root, "slider", BottomBand(44, 26, 40), kit::Green);
  const auto addStop = [&](const char* name, Vec2 anchor) -> Label& {
    Node& stop = AddImage(root, "Stop", At({0, 48}, {80, 80}, anchor), kit::Face(kit::Green, 40));
    return AddLabel(stop, name, Stretch(8, 12, 8, 4), "", kit::Outlined(42));
  };
  m_TextPrevLevel = &addStop("textPrevLevel", Anchor::BottomLeft);
  m_TxtLevel = &addStop("txtLevel", Anchor::BottomRight);
  m_Stop = m_TxtLevel->GetNode().Parent()->Get<Image>();
  m_Chest = &AddImage(root, "chest", At({0, 146}, {130, 120}, Anchor::BottomRight), {});
  m_IconChecked =
      &AddImage(*m_Chest, "iconChecked", At({-10, -24}, {48, 48}, Anchor::TopRight), kit::Ticked()).GetNode();
  m_AnimBird = &AddImage(root, "animBird", At({-30, 126}, {110, 110}), Emoji("🦜")).GetNode();
  m_AnimBird->scale.x = -1;
}

void ItemMilestone::SetData(int milestone, int indexJump) {
  const BalloonStreakController& streak = BalloonStreak();
  const RewardByStreak& goal = streak.streakLadderConfig.listRewardByStreak.at(milestone);
  const int previous = streak.streakLadderConfig.CountAt(milestone - 1), count = streak.Count();
  const bool isOpened = streak.isCollectedRewardStreak(goal.StreakMilestone);
  m_Run.Kill(true);
  m_From = static_cast<float>(previous);
  m_To = static_cast<float>(goal.StreakMilestone);
  m_Chest->sprite = goal.ChestPicture(isOpened);
  m_IconChecked->SetActive(isOpened);
  m_TxtLevel->text = std::to_string(goal.StreakMilestone);
  m_TextPrevLevel->text = std::to_string(previous);
  m_TextPrevLevel->GetNode().Parent()->SetActive(milestone == 0);  // further on, the cell before shows that count
  m_AnimBird->SetActive(milestone == indexJump);
  const bool isWinToCome = milestone == indexJump && !streak.isRunValue;
  ShowWins(static_cast<float>(isWinToCome ? count - 1 : count));
}

void ItemMilestone::RunValue(float duration) {
  m_AnimBird->SetActive(true);
  m_Run = Tweens::Value(*this, m_Wins, static_cast<float>(BalloonStreak().Count()), duration,
                        [this](float wins) { ShowWins(wins); })
              .SetDelay(duration > 0 ? 0.1f : 0)
              .OnStart([] { BalloonStreak().isRunValue = true; })
              .OnComplete([] { BalloonStreak().isRunValue = false; });
}

void ItemMilestone::ShowWins(float wins) {
  m_Wins = std::clamp(wins, m_From, m_To);
  m_Fill->fillAmount = (m_Wins - m_From) / (m_To - m_From);
  m_AnimBird->anchorMin = m_AnimBird->anchorMax = {Clamp01(m_Fill->fillAmount * 0.8f + 0.1f), 0};
  m_Stop->sprite = kit::Face(m_Wins >= m_To ? kit::Green : kit::Blue, 40);
}

}  // namespace Vorn
