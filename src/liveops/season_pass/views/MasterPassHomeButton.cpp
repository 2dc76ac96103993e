/*
 * Keeps the home page bar in step with the pass. Events redraw it or update whether it is visible,
 * and enabling it also plays any keys earned since the last time. Tapping it opens the pass popup
 * and joins the player. Awake needs the nodes from Build, as it reads the key's position.
 */
#include "liveops/season_pass/views/MasterPassHomeButton.h"

#include "core/events/EventController.h"
#include "core/player/PlayerSecret.h"
#include "core/ui/UIGroup.h"
#include "engine/tween/Motion.h"
#include "liveops/season_pass/views/PopupMasterPass.h"

namespace Vorn {
namespace {
constexpr float ANIMATION_SCALE_DURATION = 0.5f, ANIMATION_SCALE_DELAY = 0.5f;
constexpr float ANIMATION_MOVE_DURATION = 0.45f, ANIMATION_MOVE_DELAY = 0.35f, KeyTravel = 150;
}  // namespace

void MasterPassHomeButton::Awake() {
  // Remembers the resting place, because the animation moves the node and every run must start
  // from here.
  m_KeyPosition = m_AddedKey->position;
  SetEvent(m_Btn, [this] { OnClick(); });
  Observers::AddObserver(EventList::MasterPass::END_MASTER_PASS, *this, [this] { OnEndPass(); });
  Observers::AddObserver(EventList::MasterPass::UPDATE_STATE, *this, [this] { SetUI(); });
  Observers::AddObserver(EventList::MasterPass::MASTER_PASS_PURCHASED, *this, [this] {
    SetUI();
    UpdateVisibility();
  });
  UpdateVisibility();
}

void MasterPassHomeButton::OnEnable() {
  SetUI();
  CheckAddedKey();
}

void MasterPassHomeButton::UpdateVisibility() {
  // A late payment can start a pass in the gap between two.
  SetActive(MasterPassController().IsShowPass(PlayerData().level) || Record().HasPurchased());
}

void MasterPassHomeButton::SetUI() {
  // This count drives both the badge's visibility and its number, so zero hides the badge.
  const int gifts = MasterPassDataController().GetRewardsCanClaim();
  SetActive(m_PanelInit, !Record().HasJoint());
  SetActive(m_PanelJoint, Record().HasJoint());
  m_ImgProgress->fillAmount = MasterPassDataController().Progress().Share();
  SetActive(m_PanelQuantity, gifts > 0);
  m_TxtQuantity->text = std::to_string(gifts);
}

void MasterPassHomeButton::CheckAddedKey() {
  if (Record().recentAddedKey <= 0) return;
  // Reading the amount also zeroes it, so the same keys are not announced again on the next
  // enable.
  m_TxtAddedKey->text = fmt::format("+{}", std::exchange(Record().recentAddedKey, 0));
  PlayKeyAnimation();
}

void MasterPassHomeButton::PlayKeyAnimation() {
  // A restart may catch the key halfway, so the old sequence is stopped and the position and scale
  // are reset first.
  m_KeyAnimation.Kill();
  m_AddedKey->position = m_KeyPosition;
  m_AddedKey->scale = Vec3(0.5f);
  m_AddedKey->SetActive(true);
  m_KeyAnimation = Sequence(*this);
  m_KeyAnimation
      .Append(Tweens::Scale(*m_AddedKey, 1, ANIMATION_SCALE_DURATION)
                  .SetDelay(ANIMATION_SCALE_DELAY)
                  .SetEase(Ease::OutBack))
      .Append(Tweens::MoveAxis(*m_AddedKey, 0, m_KeyPosition.x - KeyTravel, ANIMATION_MOVE_DURATION)
                  .SetDelay(ANIMATION_MOVE_DELAY)
                  .SetEase(Ease::InBack))
      .OnComplete([this] {
        m_AddedKey->SetActive(false);
        m_AddedKey->position = m_KeyPosition;
        m_VfxClaimed->Play();
      });
}

void MasterPassHomeButton::OnClick() {
  UI().ShowPopup<PopupMasterPass>();
  MasterPassDataController().Join();
  // Redraws after Join so that the joined panel can replace the plain title.
  SetUI();
}

void MasterPassHomeButton::OnEndPass() {
  SetUI();
  UpdateVisibility();
}

}  // namespace Vorn
