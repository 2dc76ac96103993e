#include "board/ui/ButtonHelper.h"

#include "board/InGamePlayGroup.h"
#include "board/grid/GridManager.h"
#include "board/ui/PopupAddHelper.h"
#include "board/ui/ScreenInGame.h"
#include "core/base/Locator.h"
#include "core/config/GameConst.h"
#include "core/events/EventController.h"
#include "core/player/PlayerSecret.h"
#include "core/ui/UIGroup.h"
#include "kit/Gauges.h"
#include "kit/Symbols.h"
#include "kit/Text.h"
#include "services/analytics/TrackingEvents.h"
#include "services/hub/ServicesController.h"

namespace Vorn {

void ButtonHelper::Build(const HelperData& helper, const Placement& placement) {
  helperType = helper.helperType;
  m_LevelUnlock = helper.levelUnlock;
  GetNode().Place(placement);
  btn = &kit::AddSpriteButton(*this, "btn" + EnumName(helperType), Stretch(), kit::Card(kit::Cream, 56));
  const Placement face = Stretch(15, 22, 15, 14);

  m_PanelLock = &AddImage(*btn, "panelLock", face, kit::Face(kit::Silver, 42)).GetNode();
  AddImage(*m_PanelLock, "Lock", At({0, 26}, Vec2(78)), Emoji("🔒"));
  m_TextLevelUnlock =
      &kit::AddText(*m_PanelLock, "textLevelUnlock", BottomBand(52, 18, 12), "", kit::Outlined(42, kit::Silver));

  m_PanelMain = &AddImage(*btn, "panelMain", face, kit::Face(kit::Green, 42)).GetNode();
  AddImage(*m_PanelMain, "Icon", At({0, 6}, Vec2(116)), Emoji(helper.unlockIcon));
  if (helperType == ResourceType::Freeze) {
    m_ImgFreezeProgress = &AddImage(*m_PanelMain, "imgFreezeProgress", At({0, 6}, Vec2(136)), {});
    m_ImgFreezeProgress->fillMethod = FillMethod::Radial;
    m_ImgFreezeProgress->color = kit::Navy.Alpha(0.6f);
  }
  m_TextQuantity = &kit::AddBadge(*m_PanelMain, "panelQuantity", {-4, 6}, Anchor::BottomRight);
  m_PanelAdd = &AddImage(*m_PanelMain, "panelAdd", At({-4, 6}, Vec2(68), Anchor::BottomRight),
                         kit::Layers({kit::Pill({kit::Orange.top, kit::Orange.bottom}, White, 6),
                                      kit::Scaled(kit::PlusSign(kit::Orange), 0.6f)}))
                    .GetNode();
}

void ButtonHelper::Start() {
  SetEvent(btn, [this] { OnClick(); });
  OnEvent(*this, EventList::GamePlay::UPDATE_RESOURCE_UI, [this](const EventParam& param) { OnUpdateResource(param); });
}

void ButtonHelper::OnUpdateResource(const EventParam& param) {
  if (const auto* type = std::any_cast<ResourceType>(&param.p0); type && *type == helperType) SetUI();
}

bool ButtonHelper::IsUnlock() const { return PlayerData().level >= m_LevelUnlock; }

void ButtonHelper::SetUI() {
  const int count = Wallet().GetResourceCount(helperType);
  btn->interactable = IsUnlock();
  m_PanelMain->SetActive(IsUnlock());
  m_PanelLock->SetActive(!IsUnlock());
  m_TextQuantity->GetNode().Parent()->SetActive(count > 0);
  m_PanelAdd->SetActive(count <= 0);
  m_TextQuantity->text = std::to_string(count);
  m_TextLevelUnlock->text = fmt::format("Lv.{}", m_LevelUnlock);
}

void ButtonHelper::Update() {
  const ScreenInGame* screen = Locator::Game::ScreenInGame();
  if (!m_ImgFreezeProgress || !screen) return;
  const bool isFrozen = screen->FreezeTimer() > 0;
  btn->interactable = IsUnlock() && !isFrozen;
  SetActive(m_ImgFreezeProgress, isFrozen);
  m_ImgFreezeProgress->fillAmount = screen->FreezeTimer() / GameConst::FreezeSeconds;
}

void ButtonHelper::OnClick() {
  const ScreenInGame& screen = *Locator::Game::ScreenInGame();
  if (screen.IsOver() || (helperType == ResourceType::Freeze && screen.FreezeTimer() > 0)) return;
  // A hammer in the air is spent already, though not yet paid.
  const int unpaid = helperType == ResourceType::Hammer ? InGame()->gridManager->SwingingHammers() : 0;
  if (Wallet().IsEnoughResource(helperType, 1 + unpaid))
    UseHelper();
  else
    UI().GetPopup<PopupAddHelper>().Show(helperType);
}

void ButtonHelper::UseHelper() {
  if (helperType == ResourceType::Hammer) return EventController::Notify(EventList::InGame::UserHelperHammer);
  Services().PushEvent(TrackingEvent::UseItem("freeze", Wallet().GetResourceCount(helperType)));
  Wallet().AddResource(helperType, -1);
  Locator::Game::ScreenInGame()->SetFreeze(true);
}

}  // namespace Vorn
