#include "monetization/shop/UIIapScroller.h"

#include "core/events/EventRx.h"
#include "core/ui/UIGroup.h"
#include "core/ui/lists/UIScrollIndices.h"
#include "engine/Screen.h"

namespace Vorn {
namespace {
constexpr float CardWidth = 920, Gap = 30, Pitch = CardWidth + Gap, GlideSeconds = 0.35f;
/// A drag of this share of a card turns to the next.
constexpr float TurnShare = 0.12f;
}  // namespace

void UIIapScroller::Build() {
  GetNode().Place(At({0, -Height / 2 - 30}, {Screen::ReferenceSize.x, Height}, Anchor::Bottom));
  m_ScrollView = &GetNode().AddChild("scrollView", Stretch(0, 40, 0, 0)).Add<ScrollView>(Axis::Horizontal);
  Node& row = m_ScrollView->Content();
  auto& layout = row.Add<LayoutGroup>(Axis::Horizontal, Gap);
  layout.fitsContent = true;
  layout.padding = (Screen::ReferenceSize.x - CardWidth) / 2;
  const auto& shop = Pool::Get<ShopConfig>();
  m_Offer = &row.Instantiate<UserSegmentShopUI>(CardWidth);
  for (const std::string& id : shop.carousel) m_IapBundles.push_back(&AddPackCard(row, shop.Pack(id), CardWidth));
  m_Dots = &GetNode().Instantiate<UIScrollIndices>(At({0, 14}, {600, 28}, Anchor::Bottom));
}

void UIIapScroller::Awake() {
  OnEvent(*this, EventList::UPDATE_UI_SHOP_IAP, [this] { LoadPacks(); });
  m_ScrollView->onEndDrag.Connect(*this, [this] { SnapAfterDrag(); });
}

void UIIapScroller::OnEnable() {
  ++UI().numberScrollerIAPActive;
  m_ScrollView->SetPosition(0);
  LoadPacks();
}

void UIIapScroller::OnDisable() {
  if (auto* root = Pool::Find<UIGroup>()) --root->numberScrollerIAPActive;
}

void UIIapScroller::LoadPacks() {
  m_NumberPackActive = m_Offer->Init();
  for (PackUI* pack : m_IapBundles) {
    pack->SetActive(!pack->IsHaveNoAds() || PackUI::IsNoAdsOnSale());
    m_NumberPackActive += pack->GetNode().IsActiveSelf();
  }
  m_ScrollView->Content().Get<LayoutGroup>()->Rebuild();
  m_Dots->InitUIScrollIndices(m_NumberPackActive, true);
  SetNew(0);
}

void UIIapScroller::SetNew(int index) {
  if (m_NumberPackActive == 0) return;
  m_TimeNextScroll = 0;
  m_CurrentItem = index % m_NumberPackActive;
  m_Dots->SetIndex(m_CurrentItem);
  m_ScrollView->ScrollTo(static_cast<float>(m_CurrentItem) * Pitch, GlideSeconds);
}

void UIIapScroller::SetIndex(const std::string& packName) {
  int index = 0;
  for (const Node* card : m_ScrollView->Content().Children()) {
    if (card->name == packName) break;
    index += card->IsActiveSelf();
  }
  if (index != m_CurrentItem) SetNew(index);
}

void UIIapScroller::SnapAfterDrag() {
  const float moved = m_ScrollView->Position() / Pitch - static_cast<float>(m_CurrentItem);
  const int turn = (moved > TurnShare) - (moved < -TurnShare);
  SetNew(std::max(std::min(m_CurrentItem + turn, m_NumberPackActive - 1), 0));
}

void UIIapScroller::Update() {
  if (m_NumberPackActive <= 1 || m_ScrollView->IsDragging()) return;
  m_TimeNextScroll += Time::Delta();
  m_Dots->UpdatePercent(m_TimeNextScroll / TimeNextScroll);
  if (m_TimeNextScroll > TimeNextScroll) SetNew(m_CurrentItem + 1);
}

}  // namespace Vorn
