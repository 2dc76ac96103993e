/*
 * Builds the counter pills for wallet resources and keeps their text in step with the wallet.
 * Build makes the pill, its button and its plus, and has to run before Awake, whose Init wires the
 * click and writes the first text. After that, an UPDATE_RESOURCE_UI event with the panel's own
 * resource type redraws it through the virtual UpdateUI. The lives panel also redraws on enable
 * and on every fixed update.
 */
#include "home/panels/PanelResource.h"

#include "core/events/EventController.h"
#include "core/events/SceneController.h"
#include "core/player/Game.h"
#include "core/ui/UIGroup.h"
#include "home/panels/LivesDisplay.h"
#include "home/popups/PopupMoreLive.h"
#include "kit/Gauges.h"
#include "kit/Icons.h"
#include "kit/PressButton.h"
#include "kit/Symbols.h"
#include "kit/Text.h"
#include "monetization/shop/TabShop.h"

namespace Vorn {

void PanelResource::Build(const Placement& placement, Sprite icon, std::string buttonName) {
  GetNode().Place(placement);
  const float height = placement.sizeDelta.y;
  textQuantity = &kit::AddCounter(*this, std::move(buttonName), At({}, placement.sizeDelta), std::move(icon));
  // The insets keep the number clear of the icon on the left and of the plus on the right. A pill
  // 84 high gives 84 and 75.6.
  textQuantity->GetNode().Place(Stretch(height, 0, 0.9f * height, 0));
  Node& pill = *textQuantity->GetNode().Parent();
  btn = &pill.Add<Button>();
  pill.Add<PressButton>(*btn);
  m_Plus = &AddImage(pill, "Plus", At({-0.4f * height, 0}, Vec2(0.88f * height), Anchor::Right),
                     kit::Layers({kit::Face(kit::Green), kit::Scaled(kit::PlusSign(kit::Green), 0.6f, {0, 0.04f})}))
                .GetNode();
}

void PanelResource::Init() {
  SetEvent(btn, [this] { OnClick(); });
  UpdateUI();
  OnEvent(*this, EventList::GamePlay::UPDATE_RESOURCE_UI, [this](const EventParam& param) {
    // The cast throws if p0 holds anything but a ResourceType, so whoever raises this event has to
    // send one.
    if (std::any_cast<ResourceType>(param.p0) == Type()) UpdateUI();
  });
}

void PanelResource::UpdateUI() { SetText(std::to_string(Wallet().GetResourceCount(Type()))); }

void PanelGold::Build(const Placement& placement) { PanelResource::Build(placement, kit::Coin(), "btnGold"); }

void PanelGold::UpdateUI() { SetText(CurrencyFormat::FormatMoney(Wallet().GetResourceCount(Type()))); }

void PanelGold::OnClick() {
  if (Scenes::Active().name == SceneName::Main) {
    // The event is raised without a tab, so the choice has to be stored before it.
    Game().hybrid.currentTab = TabType::Shop;
    EventController::RaiseEvent(EventList::GamePlay::ON_CHOOSE_TAB);
  } else if (Scenes::Active().name == SceneName::Game) {
    UI().ShowPopup<PopupQuickShop>();
  }
}

void PanelLive::Build(const Placement& placement) {
  PanelResource::Build(placement, kit::Heart(), "btnLive");
  textLifeCount = &kit::AddText(Icon(), "Count", Stretch(18, 22, 18, 14), "", kit::Outlined(58, kit::Red));
  panelUnlimited = &AddImage(Icon(), "Unlimited", Stretch(), kit::EndlessHeart()).GetNode();
}

void PanelLive::UpdateUI() {
  ShowLives(*textQuantity, *textLifeCount, *panelUnlimited);
  // Full lives switch off the whole pill. Unlimited lives take away the plus but can leave the
  // button on, so OnClick tests both conditions again.
  btn->interactable = PlayerData().IsNotFullLives();
  m_Plus->SetActive(btn->interactable && !PlayerData().IsUnLimitedLives());
}

void PanelLive::OnClick() {
  if (PlayerData().IsNotFullLives() && !PlayerData().IsUnLimitedLives()) PopupMoreLive::ShowAtHome();
}

}  // namespace Vorn
