/*
 * Builds a counter that leaves its text and click to its owner, and a lives version that redraws
 * itself on wallet events. Build has to come before Init, which uses the button and labels that it
 * stores.
 */
#include "home/panels/ResourceUI.h"

#include "core/events/EventRx.h"
#include "home/panels/LivesDisplay.h"
#include "kit/Gauges.h"
#include "kit/Icons.h"
#include "kit/Text.h"

namespace Vorn {

void ResourceUI::Build(const Placement& placement, Sprite icon) {
  GetNode().Place(placement);
  m_Text = &kit::AddCounter(*this, "m_Btn", At({}, placement.sizeDelta), std::move(icon));
  m_Btn = &m_Text->GetNode().Parent()->Add<Button>();
}

void ResourceUI::Init() {
  SetEvent(m_Btn, [this] {
    // The action is looked up at each tap, so an owner may set or replace it after Init. An empty
    // one is skipped.
    if (onClick) onClick();
  });
}

void LifeResourceUI::Build(const Placement& placement) {
  ResourceUI::Build(placement, kit::Heart());
  Node& heart = *GetNode().Find("Icon");
  m_LifeCount = &kit::AddText(heart, "Count", Stretch(18), "", kit::Outlined(58, kit::Red));
  m_Unlimited = &AddImage(heart, "Unlimited", Stretch(), kit::EndlessHeart()).GetNode();
}

void LifeResourceUI::Init() {
  type = ResourceType::Live;
  OnEvent(*this, EventList::GamePlay::UPDATE_RESOURCE_UI, [this](const EventParam& param) {
    // Unlimited lives change what the same counter shows, so an event for either type redraws it.
    const auto changed = std::any_cast<ResourceType>(param.p0);
    if (changed == ResourceType::Live || changed == ResourceType::UnlimitedLive) UpdateUI();
  });
  UpdateUI();
  ResourceUI::Init();
}

void LifeResourceUI::UpdateUI() { ShowLives(*m_Text, *m_LifeCount, *m_Unlimited); }

}  // namespace Vorn
