/*
 * Fills a gift cell from its milestone's data and handles taps on it. SetUI runs again whenever
 * the cell is reused or refreshed, and stores the data and level that the click handlers later
 * read. A tap on the frame claims when the controller allows it and otherwise opens a tooltip. The
 * free and premium classes run the base step first, then add their own icon, lock or tooltip text.
 */
#include "liveops/season_pass/views/MasterPassGiftUI.h"

#include "core/events/EventController.h"
#include "engine/ui/ListScroller.h"
#include "liveops/rewards/RewardGoods.h"

namespace Vorn {

void MasterPassGiftUI::Start() {
  SetEvent(m_BtnFrame, [this] { OnClickFrame(); });
  SetEvent(m_BtnClaim, [this] { OnClickClaim(); });
}

void MasterPassGiftUI::SetUI(const MasterPassRewardGroup& data, int index) {
  // Cells are reused, so an empty gift must not leave the last one behind.
  m_CurrentData = data.rewards.empty() ? nullptr : &data;
  // A cell moved to another level closes its tooltip, while a refresh of the same level leaves an
  // open one alone.
  if (std::exchange(m_CurrentIndex, index) != index) SetActive(m_PanelTooltip, false);
  SetActive(m_CurrentData != nullptr);
  if (!m_CurrentData) return;

  // The first reward stands for the whole gift. A chest is drawn larger and centred without a
  // quantity; other rewards sit left of their number.
  const MasterPassReward& first = data.rewards.front();
  m_TxtQuantity->text = RewardGoods::Quantity(first.ToReward(), "");
  SetActive(m_TxtQuantity, !first.IsChest());
  m_ImgIconGift->GetNode().Place(first.IsChest() ? At({0, 6}, {190, 170}) : At({-68, 6}, {136, 136}));
  SetActive(m_PanelCanClaim, MasterPassDataController().CanClaimFake(index, m_IsPremium));
  SetActive(m_PanelClaimed, MasterPassDataController().HasClaimed(index, m_IsPremium));
}

void MasterPassGiftUI::OnClickClaim() {
  // Checked again at the tap, because the button's visibility comes from CanClaimFake and not from
  // CanClaim.
  if (!m_CurrentData || !MasterPassDataController().CanClaim(m_CurrentIndex, m_IsPremium)) return;
  SetActive(m_PanelClaimed, true);
  SetActive(m_PanelCanClaim, false);
  // The claim is recorded before the payout, so a second tap fails CanClaim. The save event comes
  // last and so follows both changes.
  MasterPassDataController().SetClaimed(m_CurrentIndex, m_IsPremium);
  MasterPassRewardController().ClaimRewards(m_CurrentData->rewards, true, false);
  EventController::RaiseEvent(EventList::SAVE_DATA);
}

void MasterPassGiftUI::OnClickFrame() {
  if (!m_CurrentData) return;
  // OnClickClaim is virtual, so a subclass's claim would run here too.
  if (MasterPassDataController().CanClaim(m_CurrentIndex, m_IsPremium)) return OnClickClaim();

  const bool isChest = m_CurrentData->rewards.front().IsChest();
  SetActive(m_TooltipRewards, isChest);
  SetActive(m_TxtTooltip, !isChest);
  m_TooltipRewards->Init(m_CurrentData->rewards);
  m_TxtTooltip->text = MasterPassDataController().HasClaimed(m_CurrentIndex, m_IsPremium)
                           ? MasterPassConstants().TooltipClaimed()
                           : MasterPassConstants().TooltipNotEnoughKeys();
  SetActive(m_PanelTooltip, true);
  GetNode().GetInParents<CellView>()->GetNode().SetAsLastSibling();  // the tooltip reaches over the cell above
}

void MasterPassFreeGiftUI::SetUI(const MasterPassRewardGroup& data, int index) {
  MasterPassGiftUI::SetUI(data, index);
  // CurrentData is null for an empty gift, where rewards.front() would be undefined.
  if (CurrentData()) m_ImgIconGift->sprite = MasterPassItemConfig().GetFreeIcon(data.rewards.front().type);
}

void MasterPassPremiumGiftUI::SetUI(const MasterPassRewardGroup& data, int index) {
  MasterPassGiftUI::SetUI(data, index);
  if (!CurrentData()) return;
  const MasterPassItemType type = data.rewards.front().type;
  const bool isLivesUp = type == MasterPassItemType::UpgradeLives;
  m_ImgIconGift->sprite = MasterPassItemConfig().GetPremiumIcon(type);
  // UpgradeLives swaps the still icon for the beating rig; both are set every time because the
  // cell may have shown another type before.
  SetActive(m_ImgIconGift, !isLivesUp);
  SetActive(m_AnimLivesUp, isLivesUp);
  if (isLivesUp) m_AnimLivesUp->Play("beat", true);
  SetActive(m_ObjLock, !Record().HasPurchased());
}

void MasterPassPremiumGiftUI::OnClickFrame() {
  MasterPassGiftUI::OnClickFrame();
  // Replaces the text the base has just chosen. For a chest the label stays hidden, so its
  // contents remain what the tooltip shows.
  if (!Record().HasPurchased()) m_TxtTooltip->text = MasterPassConstants().TooltipLockPremium();
}

}  // namespace Vorn
