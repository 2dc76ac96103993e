/*
 * Offers a paid continue after a time-out or an explosion, and turns the player's answer into
 * level events. Show takes the price and the cause; the buttons then raise LEVEL_CONTINUE or
 * LEVEL_LOSE, which ScreenInGame observes. Giving up first steps through the chain of streak
 * warnings, while closing the popup loses at once.
 */
#include "board/ui/PopupTimeUp.h"

#include "board/ui/OfferLayout.h"
#include "core/config/GameConst.h"
#include "core/events/EventController.h"
#include "core/player/HybridData.h"
#include "core/ui/UIGroup.h"
#include "engine/tween/Fades.h"
#include "engine/tween/Motion.h"
#include "kit/Icons.h"
#include "kit/Text.h"
#include "liveops/balloon_streak/EventWarningStreakBalloon.h"
#include "liveops/magic_streak/EventWarningStreakPelto.h"
#include "monetization/shop/TabShop.h"
#include "monetization/shop/UIIapScroller.h"
#include "services/analytics/TrackingEvents.h"
#include "services/hub/ServicesController.h"

namespace Vorn {

void PopupTimeUp::Build() {
  m_TextTitle = BuildFrame({.tone = kit::Red, .height = OfferLayout::PanelHeight, .y = OfferLayout::PanelY}).title;
  m_Offer = &mainPanel->AddChild("Offer", Stretch());
  Node& picture = OfferLayout::AddSpotlight(*m_Offer, 260).AddChild("Picture", At({}, Vec2(260)));
  // Clock and bomb fill the same square, so Show turns on at most one of them, by the cause.
  m_PanelClock = &AddImage(picture, "panelClock", Stretch(), kit::AlarmClock()).GetNode();
  m_PanelBomb = &AddImage(picture, "panelBomb", Stretch(), Emoji("💣")).GetNode();
  // Starting at -6 and looping back and forth to 6 makes the picture rock evenly about upright,
  // 0.35 s each way.
  picture.rotation = Euler(0, 0, -6);
  Tweens::Rotate(picture, Euler(0, 0, 6), 0.35f).SetEase(Ease::InOutSine).SetLoops(Forever, LoopType::Yoyo);
  m_TextTimeContinue = &kit::AddText(*m_Offer, "textTimeContinue", At({0, 55}, {600, 170}), "",
                                     {140, kit::Mint.bottom, kit::Green.edge});
  kit::AddText(*m_Offer, "Hint", At({0, -65}, {760, 64}), "Keep playing with extra time!", kit::Ink(46));
  const Placement warning = At({0, 170}, {kit::PopupFrame::ContentWidth, 560});
  m_EventWarning.Link(m_Offer->Add<EventWarning>(), {&mainPanel->Instantiate<EventWarningStreakBalloon>(warning),
                                                     &AddMagicStreakWarning(*mainPanel, warning)});

  btnContinue = &OfferLayout::AddPriceButton(*mainPanel, "btnContinue", -220, "Continue", m_TextGold);
  btnGiveUp = &kit::AddButton(*mainPanel, "btnGiveUp", At({0, -400}, {420, 120}), kit::Red, "Give Up");
  m_IapScroller = &mainPanel->Instantiate<UIIapScroller>();
}

void PopupTimeUp::Start() {
  SetEvent(btnContinue, [this] { OnClickContinue(); });
  SetEvent(btnGiveUp, [this] { OnClickGiveUp(); });
}

void PopupTimeUp::Show(int continueGold, TimeUpType timeUpType) {
  // Back to the offer, since the previous showing may have ended on a warning.
  m_EventWarning.ShowHead();
  // Kept for OnClickContinue, so that the gold charged is the figure on the button.
  m_ContinueGold = continueGold;
  m_TextGold->text = std::to_string(continueGold);
  m_TextTimeContinue->text = fmt::format("+{}s", GameConst::BonusContinueSeconds);
  m_PanelClock->SetActive(timeUpType == TimeUpType::Time);
  m_PanelBomb->SetActive(timeUpType == TimeUpType::Bomb);
  m_TextTitle->text = timeUpType == TimeUpType::Time ? "Time's Up!" : "Bomb Exploded!";
  Show();
  m_IapScroller->LoadPacks();
}

void PopupTimeUp::OnClickContinue() {
  if (!Wallet().TryUse(ResourceType::Gold, m_ContinueGold)) {
    UI().ShowPopup<PopupQuickShop>();
    return;
  }
  Services().PushEvent(TrackingEvent::GoldOut(m_ContinueGold, "continue"));
  // Raised only once the payment has gone through; ScreenInGame answers by resuming with the bonus
  // seconds.
  EventController::RaiseEvent(EventList::GamePlay::LEVEL_CONTINUE);
  Hide();
}

void PopupTimeUp::OnClickGiveUp() {
  // The streaks' own handlers of the loss take what the warnings were about.
  if (m_EventWarning.ShowNext()) return;
  // Reached only when ShowNext has nothing more to show: with two warnings due, the third press
  // loses the level.
  EventController::RaiseEvent(EventList::GamePlay::LEVEL_LOSE);
  Hide();
}

void PopupTimeUp::OnHideClick() {
  BasePopup::OnHideClick();
  EventController::RaiseEvent(EventList::GamePlay::LEVEL_LOSE);
}

void PopupTimeUp::ForceHide() {
  // Switches the node off directly, bypassing Hide and raising no loss.
  if (GetNode().IsActiveSelf()) SetActive(false);
}

void PopupTimeUp::FadePopup(bool isFadeIn) {
  // Both directions share one id, so a fade still running is stopped before it can pull the alpha
  // the other way.
  Tweens::Kill(FADE_ANIM);
  Tweens::Fade(GetNode().GetOrAdd<CanvasGroup>(), isFadeIn ? 0 : 1, 0.2f).SetEase(Ease::InOutQuad).SetId(FADE_ANIM);
}

}  // namespace Vorn
