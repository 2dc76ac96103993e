/*
 * Runs a row of offer cards that turns to the next one after a few seconds. LoadPacks decides
 * which cards are shown and counts them; the count then bounds the current index, the dots and the
 * turning. Turns by the timer and snaps of the scroll view meet in MakeCurrent, which restarts the
 * time.
 */
#include "monetization/shop/UIIapScroller.h"

#include "core/events/EventRx.h"
#include "core/ui/UIGroup.h"
#include "core/ui/lists/UIScrollIndices.h"
#include "engine/Screen.h"

namespace Vorn {
namespace {
constexpr float CardWidth = 920, Gap = 30;
}  // namespace

void UIIapScroller::Build() {
  GetNode().Place(At({0, -Height / 2 - 30}, {Screen::ReferenceSize.x, Height}, Anchor::Bottom));
  m_ScrollView = &GetNode().AddChild("scrollView", Stretch(0, 40, 0, 0)).Add<ScrollSnap>(Axis::Horizontal);
  Node& row = m_ScrollView->Content();
  auto& layout = row.Add<LayoutGroup>(Axis::Horizontal, Gap);
  layout.fitsContent = true;
  // Half of the width that a card leaves free, so the first and last cards can stand in the
  // middle: at a width of 1080 it is 80.
  layout.padding = (Screen::ReferenceSize.x - CardWidth) / 2;
  const auto& shop = Pool::Get<ShopConfig>();
  m_Offer = &row.Instantiate<UserSegmentShopUI>(CardWidth);
  for (const std::string& id : shop.carousel) m_IapBundles.push_back(&AddPackCard(row, shop.Pack(id), CardWidth));
  m_Dots = &GetNode().Instantiate<UIScrollIndices>(At({0, 14}, {600, 28}, Anchor::Bottom));
}

void UIIapScroller::Awake() {
  OnEvent(*this, EventList::UPDATE_UI_SHOP_IAP, [this] { LoadPacks(); });
  m_ScrollView->onSnapping.Connect(*this, [this](const Node& card) { SetIndex(card.name); });
  m_ScrollView->onSnapped.Connect(*this, [this](const Node& card, int index) { SetNew(card, index); });
}

void UIIapScroller::OnEnable() {
  ++UI().numberScrollerIAPActive;
  m_ScrollView->SetPosition(0);
  LoadPacks();
}

void UIIapScroller::OnDisable() {
  // Undoes the count of OnEnable, unless the UI group is gone already.
  if (auto* root = Pool::Find<UIGroup>()) --root->numberScrollerIAPActive;
}

void UIIapScroller::LoadPacks() {
  m_NumberPackActive = m_Offer->Init();
  for (PackUI* pack : m_IapBundles) {
    pack->SetActive(!pack->IsHaveNoAds() || PackUI::IsNoAdsOnSale());
    m_NumberPackActive += pack->GetNode().IsActiveSelf();
  }
  // Hiding cards moves the others, so the layout is rebuilt before TurnTo glides to a position.
  m_ScrollView->Content().Get<LayoutGroup>()->Rebuild();
  m_Dots->InitUIScrollIndices(m_NumberPackActive, true);
  TurnTo(0);
}

void UIIapScroller::SetIndex(const std::string& packName) {
  if (m_NumberPackActive == 0) return;
  int index = 0;
  for (const Node* card : m_ScrollView->Content().Children()) {
    if (card->name == packName) break;
    // Hidden cards take no place: with A shown, B hidden and C shown, C has index 1.
    index += card->IsActiveSelf();
  }
  if (index % m_NumberPackActive != m_CurrentItem) MakeCurrent(index);
}

void UIIapScroller::SetNew(const Node&, int index) {
  if (m_NumberPackActive > 0) MakeCurrent(index);
}

void UIIapScroller::MakeCurrent(int index) {
  m_TimeNextScroll = 0;
  m_CurrentItem = index % m_NumberPackActive;
  m_Dots->SetIndex(m_CurrentItem);
}

void UIIapScroller::TurnTo(int index) {
  // Keeps the remainder in MakeCurrent from dividing by zero.
  if (m_NumberPackActive == 0) return;
  MakeCurrent(index);
  m_ScrollView->ScrollToItem(m_CurrentItem, m_ScrollView->glideSeconds);
}

void UIIapScroller::Update() {
  if (m_NumberPackActive <= 1 || m_ScrollView->IsDragging()) return;
  m_TimeNextScroll += Time::Delta();
  m_Dots->UpdatePercent(m_TimeNextScroll / TimeNextScroll);
  // The index may run one past the end, and MakeCurrent wraps it: after the last of 3 cards, 3 % 3
  // leads back to 0.
  if (m_TimeNextScroll > TimeNextScroll) TurnTo(m_CurrentItem + 1);
}

}  // namespace Vorn
