/*
 * Builds a full-screen popup around one hidden slot per non-chest reward type, then reuses those
 * slots whenever rewards are shown. BuildClaim must run first, since the other methods use the
 * nodes it creates. ShowRewards1 fills the slots and locks the tap button until the reveal ends.
 * The tap goes to OnClaimReward, which hides the popup and fires the close callback. Nothing is
 * paid here.
 */
#include "liveops/season_pass/views/MasterPassClaimPopup.h"

#include "engine/tween/Motion.h"
#include "engine/ui/LayoutGroup.h"
#include "kit/Icons.h"
#include "kit/Text.h"

namespace Vorn {
using namespace kit;

void MasterPassClaimPopup::BuildClaim(std::string title, std::string message) {
  blackPanel = &AddDimmer(*this);
  blackPanel->Get<Image>()->sprite = Solid(Night.Alpha(0.94f));
  mainPanel = &GetNode().AddChild("mainPanel", Stretch());
  AddImage(*mainPanel, "Rays", At({}, {1000, 1000}), Layers({Sunburst(Purple.top), Sparkles(Gold.top)}));
  Node& ribbon = AddImage(*mainPanel, "Ribbon", At({0, 540}, {700, 164}), Ribbon(Purple));
  kit::AddText(ribbon, "Title", Stretch(36, 20, 36, 0), std::move(title), Outlined(84, Purple));
  kit::AddText(*mainPanel, "Message", At({0, 380}, {960, 70}), std::move(message), Outlined(44, Purple));

  m_RewardParent = &mainPanel->AddChild("rewardParent", At({}, {1000, 300}));
  m_RewardParent->Add<LayoutGroup>(Axis::Horizontal);
  for (const MasterPassItemInfo& item : MasterPassItemConfig().items) {
    if (MasterPassReward{item.type}.IsChest()) continue;
    m_ListRewardUI[item.type] = &m_RewardParent->Instantiate<MasterPassRewardUI>(195.f, Amount(72));
    m_ListRewardUI[item.type]->Init(item.type, item.normalIcon, 0);
  }
  m_TextTapToClaim =
      &kit::AddText(*mainPanel, "textTapToClaim", At({0, -560}, {800, 100}), "Tap to claim", Outlined(68, Purple))
           .GetNode();
  m_TapToClaim = &GetNode().AddChild("tapToClaim", Stretch()).Add<Button>();
}

void MasterPassClaimPopup::Start() {
  SetEvent(m_TapToClaim, [this] { OnClaimReward(); });
}

// The inherited Show opens the popup first; the reveal then resets the button and the slots.
void MasterPassClaimPopup::Show(const MasterPassRewards& rewards) {
  Show();
  ShowRewards1(rewards);
}

void MasterPassClaimPopup::ShowRewards1(const MasterPassRewards& rewards) {
  constexpr float PopSeconds = 0.5f;
  // A slot is 1.3 * 195 = 253.5 wide, so three fit the row's 1000 but four need 1014; at 0.8 they
  // take about 811.
  m_RewardParent->scale = Vec3(rewards.size() < 4 ? 1 : 0.8f);
  GetNode().SetActive(true);
  for (const auto& [type, slot] : m_ListRewardUI) SetActive(slot, false);
  m_TapToClaim->interactable = false;
  m_TextTapToClaim->scale = Vec3(0);

  m_Reveal.Kill();
  m_Reveal = Sequence(*this);
  for (const auto& [type, quantity] : rewards) {
    // Chests got no slot in BuildClaim, so a chest entry is skipped here and its contents show as
    // entries of their own.
    if (!m_ListRewardUI.contains(type)) continue;
    MasterPassRewardUI& slot = *m_ListRewardUI.at(type);
    slot.SetQuantity(quantity, type);
    SetActive(&slot, true);
    slot.GetNode().scale = Vec3(0);
    // Inserting at 0 pops the slots together. The appended "Tap to claim" follows, so the button
    // unlocks after about 0.5 + 0.5 = 1 second.
    m_Reveal.Insert(0, Tweens::Scale(slot, 1, PopSeconds).SetEase(Ease::OutBack));
  }
  m_Reveal.Append(Tweens::Scale(*m_TextTapToClaim, 1, PopSeconds).SetEase(Ease::OutBack)).OnComplete([this] {
    m_TapToClaim->interactable = true;
  });
}

void MasterPassClaimPopup::Hide() {
  BasePopup::Hide();
  m_TapToClaim->interactable = false;
}

void MasterPassClaimPopup::OnClaimReward() {
  Hide();
  // The exchange clears the flag before the callback runs, so one setting of canClaim gives at
  // most one call, even if the callback reopens the popup.
  if (!std::exchange(canClaim, false)) return;
  GetNode().SetActive(false);
  if (actionClose) actionClose();
}

}  // namespace Vorn
