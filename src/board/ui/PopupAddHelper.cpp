/*
 * Fills a popup with one helper's words, icon, quantity and price, and trades gold for it. Build
 * and Start make and wire the controls; Show(ResourceType) then copies the helper's data, which
 * the price and the purchase both read. Showing pauses a running level, and Hide resumes it only
 * in that case.
 */
#include "board/ui/PopupAddHelper.h"

#include "board/ui/OfferLayout.h"
#include "board/ui/ScreenInGame.h"
#include "core/base/Locator.h"
#include "core/player/Game.h"
#include "core/player/HybridData.h"
#include "core/ui/UIGroup.h"
#include "kit/Gauges.h"
#include "kit/Text.h"
#include "monetization/shop/TabShop.h"
#include "monetization/shop/UIIapScroller.h"
#include "services/analytics/TrackingEvents.h"
#include "services/hub/ServicesController.h"

namespace Vorn {

int PopupAddHelper::AddedHelperQuantity() { return Game().isHelperPurchase ? 3 : 1; }

void PopupAddHelper::Build() {
  m_TextTitle = BuildFrame({.height = OfferLayout::PanelHeight, .y = OfferLayout::PanelY}).title;
  m_ImgHelperIcon = &AddImage(OfferLayout::AddSpotlight(*mainPanel, 200), "imgHelperIcon", At({}, Vec2(260)), {});
  m_TextAddedQuantity = &kit::AddBadge(*m_ImgHelperIcon, "AddedQuantity", {0, 10}, Anchor::BottomRight);
  m_TextAddedQuantity->GetNode().Parent()->scale = Vec3(1.6f);
  Node& well = AddImage(*mainPanel, "Well", At({0, -120}, {780, 190}), kit::Well());
  m_TextDescription = &kit::AddText(well, "textDescription", Stretch(26), "", kit::Ink(48).Wrapped());
  btnBuy = &OfferLayout::AddPriceButton(*mainPanel, "btnBuy", -360, "Buy", m_TextGold);
  m_IapScroller = &mainPanel->Instantiate<UIIapScroller>();
}

void PopupAddHelper::Start() {
  SetEvent(btnBuy, [this] { OnClickBuy(); });
}

void PopupAddHelper::Show(ResourceType helperType) {
  // Copied before the labels are filled, because Price() below reads this copy.
  m_HelperData = *Config().gameplayConfig.GetHelperData(helperType);
  m_TextTitle->text = m_HelperData.addHelperTitle;
  m_TextDescription->text = m_HelperData.addHelperDescription;
  m_ImgHelperIcon->sprite = Emoji(m_HelperData.unlockIcon);
  m_TextGold->text = std::to_string(Price());
  m_TextAddedQuantity->text = std::to_string(AddedHelperQuantity());
  // PauseGame returns false when the level already stood still, as before the first drop. Hide
  // then has nothing to resume.
  if (ScreenInGame* screen = Locator::Game::ScreenInGame(); screen && screen->PauseGame()) m_PausedGame = screen;
  Show();
  m_IapScroller->LoadPacks();
}

void PopupAddHelper::OnClickBuy() {
  if (!Wallet().TryUse(ResourceType::Gold, Price())) {
    // The payment failed, so nothing is granted and this popup stays open with the level still
    // paused.
    UI().ShowPopup<PopupQuickShop>();
    return;
  }
  Services().PushEvent(TrackingEvent::GoldOut(Price(), "helper"));
  Wallet().AddResource(m_HelperData.helperType, AddedHelperQuantity(), "gold");
  Hide();
}

void PopupAddHelper::Hide() {
  BasePopup::Hide();
  // Emptying m_PausedGame as it is read keeps a second Hide from resuming a level that something
  // else has paused since.
  if (ScreenInGame* screen = std::exchange(m_PausedGame, nullptr)) screen->SetPlaying(true);
}

}  // namespace Vorn
