/*
 * Runs two side buttons of the home screen, each opening its own popup. The offer button reads the
 * current segment offer again on GO_HOME and UPDATE_UI_SHOP_IAP. The no-ads button shares the mark
 * levelShowAdsPack between its methods: UpdateVisibility catches it up, IsNeedShow compares the
 * level with it, and OnShow moves it on.
 */
#include "monetization/shop/HomeButtons.h"

#include "core/events/EventRx.h"
#include "core/player/PlayerSecret.h"
#include "core/ui/UIGroup.h"
#include "kit/Icons.h"
#include "monetization/segments/OfferViews.h"
#include "monetization/segments/UserSegmentController.h"
#include "monetization/shop/PurchasePopups.h"

namespace Vorn {
namespace {
const NoAdsShowConfig& ShowConfig() { return Pool::Get<ShopConfig>().noAdsShow; }
}  // namespace

void ButtonBaseUserSegment::Build() { m_Parts = kit::AddSideButton(*this, "btnOffer", kit::Purple, {}, ""); }

void ButtonBaseUserSegment::Awake() {
  SetEvent(m_Parts.button, [] { UI().ShowPopup<PopupBaseUserSegment>(); });
  for (const auto name : {EventList::GamePlay::GO_HOME, EventList::UPDATE_UI_SHOP_IAP})
    OnEvent(*this, name, [this] { OnUpdateUI(); });
}

void ButtonBaseUserSegment::OnUpdateUI() {
  const auto offer = UserSegmentController::Instance()->GetSegmentOffer();
  SetActive(offer.has_value());
  if (!offer) return;
  m_Parts.icon->sprite = OfferIcon(*offer);
  // Find gives null for an unknown name, so the offer has to be one from the Offers table.
  m_Parts.caption->text =
      std::string(SegmentOfferMapping::Find(&SegmentOfferMapping::Offer::name, *offer)->displayName);
}

void ButtonNoAds::Build() {
  m_BtnNoAds = kit::AddSideButton(*this, "m_BtnNoAds", kit::Blue, kit::NoAds(), "No Ads").button;
}

void ButtonNoAds::Awake() {
  // Zero means that no mark has been set yet.
  if (PlayerData().levelShowAdsPack == 0) PlayerData().levelShowAdsPack = ShowConfig().levelStartShow;
  SetEvent(m_BtnNoAds, [] { UI().ShowPopup<PopupNoAds>(); });
  OnEvent(*this, EventList::GamePlay::GO_HOME, [this] { UpdateVisibility(); });
  OnEvent(*this, EventList::Service::BUY_NO_ADS_SUCCEED, [this] { SetActive(false); });
}

// Moves a mark that has fallen behind: at level 20, with mark 7 and offset 5, it goes to 12, 17,
// then 22, so the popup is next due at level 23. The offset must be positive for the loop to end.
void ButtonNoAds::UpdateVisibility() {
  PlayerSecret& player = PlayerData();
  SetActive(player.level > ShowConfig().levelStartShow && !player.IsNoAds());
  while (player.levelShowAdsPack + 1 < player.level) player.levelShowAdsPack += ShowConfig().offsetLevelShow;
}

bool ButtonNoAds::IsNeedShow() {
  return PlayerData().level == PlayerData().levelShowAdsPack + 1 && !PlayerData().IsNoAds();
}

void ButtonNoAds::OnShow() {
  auto& closed = UI().ShowPopup<PopupNoAds>().onHideDone;
  // The popup may be shown again, so the old connection goes first, and OnHide runs once per
  // closing.
  closed.Disconnect(*this);
  closed.Connect(*this, [this] { OnHide(); });
  PlayerData().levelShowAdsPack += ShowConfig().offsetLevelShow;
}

}  // namespace Vorn
