/*
 * Builds a help button and a hidden page of four illustrated steps, and wires the buttons that
 * open and close the page. Build has to run before Start, because Start hooks up the buttons whose
 * pointers Build fills in. Opening and closing only switch the page's root node on and off, so its
 * contents are laid out once.
 */
#include "liveops/season_pass/views/PanelMasterPassTutorial.h"

#include "kit/Icons.h"
#include "kit/PopupFrame.h"
#include "kit/Text.h"
#include "liveops/season_pass/views/MasterPassArt.h"

namespace Vorn {
using namespace kit;

void PanelMasterPassTutorial::Build(Vec2 buttonPosition) {
  GetNode().Place(Stretch());
  m_BtnTutorial = &AddHelpButton(*this, "btnTutorial", buttonPosition);
  m_PanelContent = &GetNode().AddChild("panelContent", Stretch());
  const PopupFrame frame = AddPopupFrame(*m_PanelContent, {"How It Works", Purple, 1260});
  m_BtnClose = frame.close;

  const std::pair<Sprite, const char*> steps[] = {
      {MasterPassArt::Key(), "Win levels to collect keys. Hard levels give three!"},
      {Chest(Blue), "Keys open the next stage and its free gift."},
      {Emoji("👑"), "Activate the Pass for a premium gift at every stage."},
      {Emoji("💰"), "Spare keys fill the Bonus Bank with gold."}};
  // Each row is 200 high and the next starts 220 further down, which leaves gaps of 20: the rows
  // start at 124, 344, 564 and 784.
  float depth = 124;
  for (const auto& [icon, text] : steps) {
    Node& row = AddImage(*frame.panel, "Step", TopBand(200, depth, 70), Well());
    AddImage(row, "Icon", At({110, 0}, {144, 144}, Anchor::Left), icon);
    kit::AddText(row, "Text", Stretch(214, 16, 24, 16), text, Ink(42).Aligned(Align::Left).Wrapped());
    depth += 220;
  }
  m_BtnNext = &AddButton(*frame.panel, "btnNext", At({0, 150}, {480, 150}, Anchor::Bottom), Green, "Got it");
  m_PanelContent->SetActive(false);
}

void PanelMasterPassTutorial::Start() {
  SetEvent(m_BtnTutorial, [this] { SetActive(m_PanelContent, true); });
  for (Button* button : {m_BtnNext, m_BtnClose}) SetEvent(button, [this] { SetActive(m_PanelContent, false); });
}

}  // namespace Vorn
