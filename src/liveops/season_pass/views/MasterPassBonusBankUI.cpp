/*
 * Shows the bonus bank that fills with keys earned past the last milestone. Build lays out the
 * parts with empty texts, Start connects the press and the purchase event, and SetUI fills in the
 * values from the controller and record.
 */
#include "liveops/season_pass/views/MasterPassBonusBankUI.h"

#include "core/events/EventController.h"
#include "kit/Buttons.h"
#include "kit/Gauges.h"
#include "kit/Icons.h"
#include "kit/Text.h"
#include "liveops/season_pass/views/MasterPassArt.h"

namespace Vorn {
using namespace kit;

void MasterPassBonusBankUI::Build() {
  GetNode().Place(Stretch());
  GetNode().Add<Image>(Solid({Purple.lip, Purple.edge}));
  m_Btn = &AddSpriteButton(*this, "btnBonusBank", Stretch(50, 80, 50, 20), Panel(Gold, 60, 22));
  AddImage(*m_Btn, "Safe", At({-290, 10}, {360, 360}), Layers({Sunburst(Gold.bottom), Scaled(Emoji("💰"), 0.66f)}));
  kit::AddText(*m_Btn, "Title", At({160, 136}, {520, 90}), "Bonus Bank", Ink(68));
  m_TxtGold = &AddCounter(*m_Btn, "txtGold", At({160, 24}, {320, 90}), Coin());
  // The bar and its text share one placement, so the count lies over the bar.
  const Placement bar = At({170, -110}, {480, 68});
  m_ImgProgress = &AddBar(*m_Btn, "imgProgress", bar, Gold, Brown);
  m_TxtProgress = &kit::AddText(*m_Btn, "txtProgress", bar, "", Amount(44));
  AddImage(*m_Btn, "Key", At({-70, -106}, {100, 100}), MasterPassArt::Key());
  m_PanelLock = &AddImage(*m_Btn, "panelLock", At({396, -110}, {88, 88}), MasterPassArt::Lock()).GetNode();
  Label& needsPass = AddTag(*m_Btn, "panelLockActivate", At({-280, -136}, {280, 60}), Emoji("👑"));
  needsPass.text = "Pass only";
  // The label is only the tag's text; its parent is kept so that the tag can be hidden as a whole.
  m_PanelLockActivate = needsPass.GetNode().Parent();

  m_PanelTooltip = &MasterPassArt::AddTooltip(*this, At({0, 140}, {900, 270}));
  m_TxtTooltip = &kit::AddText(*m_PanelTooltip, "txtTooltip", Stretch(26), "", Ink(40).Wrapped());
}

void MasterPassBonusBankUI::Start() {
  SetEvent(m_Btn, [this] { SetActive(m_PanelTooltip, true); });
  // The event is raised after the state becomes Purchase, so this refresh already sees the pass as
  // bought.
  Observers::AddObserver(EventList::MasterPass::MASTER_PASS_PURCHASED, *this, [this] { SetUI(); });
}

void MasterPassBonusBankUI::SetUI() {
  const int keys = MasterPassController().GetBonusBankCurrentKey(), step = MasterPassConstants().BonusBankKeyPerLevel();
  // The two locks are independent: the tag goes with the purchase, the padlock once every
  // milestone is complete.
  SetActive(m_PanelLockActivate, !Record().HasPurchased());
  SetActive(m_PanelLock, !MasterPassDataController().HasAchievedAll());
  m_TxtProgress->text = fmt::format("{}/{}", keys, step);
  // With 17 bonus keys and a step of 10, the text is "7/10" and the bar 0.7. Without the casts the
  // integer division would give 0.
  m_ImgProgress->fillAmount = static_cast<float>(keys) / static_cast<float>(step);
  m_TxtGold->text = std::to_string(MasterPassController().GetBonusBankGold());
  m_TxtTooltip->text = fmt::format(
      "Save {} golds in the Bonus\nBank for every {} Keys\nActivate the gold pass and claim the coins when the event "
      "ends",
      MasterPassConstants().BonusBankGoldPerLevel(), step);
}

}  // namespace Vorn
