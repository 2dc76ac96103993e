/*
 * Draws the piggy button in two layouts that share one gauge and one click action. Each refresh
 * event leads to LoadInfo, which reads the bank and sets visibility, the "FULL" text and the bar
 * together. The won popup passes its own amount instead, to show the bank as it was before the
 * win.
 */
#include "liveops/piggy_bank/PiggyBankHomeButton.h"

#include "core/events/EventRx.h"
#include "engine/tween/Fades.h"
#include "kit/Gauges.h"
#include "kit/SideButton.h"
#include "kit/Text.h"
#include "liveops/piggy_bank/PiggyBankController.h"

namespace Vorn {

void PiggyBankHomeButton::Build() {
  const kit::SideButton parts = kit::AddSideButton(*this, "homeButton", kit::Purple, Emoji("🐷"), "");
  m_HomeButton = parts.button;
  AddGauge(At({0, -74}, {178, 42}));
}

void PiggyBankHomeButton::Build(const Placement& pig, const Placement& bar) {
  GetNode().Place(Stretch());
  m_HomeButton = &kit::AddSpriteButton(*this, "homeButton", Stretch(), {});
  const Sprite disc = kit::Pill({kit::Purple.top, kit::Purple.bottom}, kit::Purple.edge);
  AddImage(*m_HomeButton, "Pig", pig, kit::Layers({disc, kit::Scaled(Emoji("🐷"), 0.76f)}));
  AddGauge(bar);
}

// The text lies over the bar in the same placement. The bar starts empty, so the first LoadInfo
// fills it from 0.
void PiggyBankHomeButton::AddGauge(const Placement& placement) {
  m_Slider = &kit::AddBar(*m_HomeButton, "slider", placement);
  m_Slider->fillAmount = 0;
  m_TxtFull = &kit::AddText(*m_HomeButton, "txtFull", placement, "FULL", kit::Amount(30));
}

void PiggyBankHomeButton::Awake() {
  OnEvent(*this, EventList::RESET_UI_BUTTON_PIGGY_BANK, [this] { LoadInfo(); });
  SetEvent(m_HomeButton, [] { PiggyBankController::Instance()->ShowPiggyBank(); });
}

void PiggyBankHomeButton::LoadInfo() { LoadInfo(PiggyBankController::Instance()->GoldAccumulate()); }

void PiggyBankHomeButton::LoadInfo(std::int64_t gold) {
  const PiggyBankController& bank = *PiggyBankController::Instance();
  SetActive(bank.IsUnlock());
  SetActive(m_TxtFull, gold >= bank.GoldRequired2());
  // Stops a fill still under way, so that two tweens do not pull the bar to different amounts.
  Tweens::Kill(*m_Slider);
  Tweens::FillAmount(*m_Slider, bank.ShareOfCap(gold), 0.2f);
}

}  // namespace Vorn
