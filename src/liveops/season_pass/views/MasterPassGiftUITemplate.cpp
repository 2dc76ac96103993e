/*
 * Builds the node tree of a gift cell. BuildGift makes the parts both lanes share and leaves the
 * icon, quantity and tooltip text blank for SetUI to fill. The premium lane then adds a lock and a
 * beating heart on top.
 */
#include "kit/Buttons.h"
#include "kit/Icons.h"
#include "kit/Text.h"
#include "liveops/season_pass/views/MasterPassArt.h"
#include "liveops/season_pass/views/MasterPassGiftUI.h"

namespace Vorn {
using namespace kit;
namespace {
const Placement Corner = At({-14, -14}, {80, 80}, Anchor::TopRight);

// One loop lasts 1.2 seconds: a strong beat peaks at 0.15, a weaker one at 0.45, and the heart
// rests from 0.7 on. The "Heart" key must match the node's name, and "beat" is the name SetUI
// plays.
RigData BeatingHeart(Sprite heart) {
  const auto build = [heart](Node& root) { AddImage(root, "Heart", At({}, {136, 136}), heart); };
  return {
      build,
      {{"beat", {1.2f, {{"Heart", Channel::Scale, {{0, 1}, {0.15f, 1.16f}, {0.3f, 1}, {0.45f, 1.1f}, {0.7f, 1}}}}}}}};
}
}  // namespace

void MasterPassGiftUI::BuildGift(bool isPremium, float x, const Tone& tone) {
  m_IsPremium = isPremium;
  // With x at -288 or 288 and a width of 330, the gifts span -453 to -123 and 123 to 453, leaving
  // the middle free for the level bar.
  GetNode().Place(At({x, 10}, {330, 226}));
  const Color rays = isPremium ? White.Alpha(0.6f) : Gold.bottom.Alpha(0.7f);
  m_BtnFrame = &AddSpriteButton(*this, "btnFrame", Stretch(), Layers({Card(tone, 40), Sunburst(rays, 10)}));
  m_ImgIconGift = &AddImage(*m_BtnFrame, "imgIconGift", {}, {});
  m_TxtQuantity = &kit::AddText(*m_BtnFrame, "txtQuantity", At({78, 4}, {146, 90}), "",
                                isPremium ? Outlined(64, tone) : Amount(64));
  m_PanelClaimed = &AddImage(*m_BtnFrame, "panelClaimed", Corner, Ticked()).GetNode();
  m_PanelCanClaim = &GetNode().AddChild("panelCanClaim", At({0, -4}, {}, Anchor::Bottom));
  m_BtnClaim = &AddButton(*m_PanelCanClaim, "btnClaim", At({}, {210, 80}), Green, "Claim");
  CaptionOf(*m_BtnClaim).style.Edit()->size = 40;

  m_PanelTooltip = &MasterPassArt::AddTooltip(*this, At({0, 50}, {460, 156}, Anchor::Top));
  // The text and the reward row fill the same panel, so OnClickFrame shows one and hides the
  // other.
  m_TxtTooltip = &kit::AddText(*m_PanelTooltip, "txtTooltip", Stretch(20), "", Ink(38).Wrapped());
  m_TooltipRewards = &m_PanelTooltip->Instantiate<MasterPassTooltipRewards>();
}

void MasterPassFreeGiftUI::Build() { BuildGift(false, -288, Cream); }

void MasterPassPremiumGiftUI::Build() {
  BuildGift(true, 288, Purple);
  // Needs m_BtnFrame from BuildGift. The position and the heart's size match the non-chest icon it
  // replaces in SetUI.
  m_AnimLivesUp = &AddRig(*m_BtnFrame, "animLivesUp", At({-68, 6}, {}),
                          BeatingHeart(MasterPassItemConfig().GetPremiumIcon(MasterPassItemType::UpgradeLives)));
  m_ObjLock = &AddImage(*m_BtnFrame, "objLock", Corner, MasterPassArt::Lock()).GetNode();
}

}  // namespace Vorn
