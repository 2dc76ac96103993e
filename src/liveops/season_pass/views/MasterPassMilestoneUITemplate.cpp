/*
 * Builds the nodes of a track cell, with the banner, milestone and bonus bank as overlapping
 * full-size panels that SetUI switches between. Sprites here are painter functions that draw into
 * whatever rect they get. Order matters, since later children draw over earlier ones.
 */
#include "kit/Icons.h"
#include "kit/Surfaces.h"
#include "kit/Text.h"
#include "liveops/season_pass/views/MasterPassArt.h"
#include "liveops/season_pass/views/MasterPassBonusBankUI.h"
#include "liveops/season_pass/views/MasterPassMilestoneUI.h"

namespace Vorn {
using namespace kit;
namespace {
/// The free lane and the premium lane, with a seam along the top.
Sprite Lanes(Color free, Color premium) {
  return [=](Painter& painter, const Rect& rect) {
    // The negative inset grows the rect by 2 on every side, so the colours reach past the cell's
    // edge.
    const Rect lanes = rect.Inset(-2);
    // The free colour fills the left half and the premium colour the right. For a rect from 0 to
    // 1080, the lanes run from -2 to 1082 and meet at 540.
    painter.Box({lanes.min, lanes.At({0.5f, 1})}, free);
    painter.Box({lanes.At({0.5f, 0}), lanes.max}, premium);
    painter.Box(rect.Inset(0, rect.Height() - 6, 0, 2), White.Alpha(0.25f));
  };
}

void PaintCurrentFrame(Painter& painter, const Rect& rect) {
  painter.Box(rect, White.Alpha(0.25f), 36);
  painter.Frame(rect, White, 36, 8);
}
}  // namespace

void MasterPassLevelPanel::Build() {
  GetNode().Place({{}, {44, 4}, Anchor::Bottom, Anchor::Top});
  GetNode().Add<Image>(Solid(Navy));
  m_ImgProgress = &AddImage(*this, "imgProgress", Stretch(8, -1, 8, -1), Solid(Gold.bottom));
  m_ImgProgress->fillMethod = FillMethod::Vertical;
  m_ImgProgress->GetNode().scale.Edit()->y = -1;  // the track is climbed downwards
  const Placement medal = At({0, 10}, {116, 120});
  // Created without a sprite, and its text without a style, because SetUI picks both from the gold
  // or blue tone.
  m_PanelLevel = &AddImage(*this, "panelLevel", medal, {});
  m_TxtMilestone = &kit::AddText(*m_PanelLevel, "txtMilestone", Stretch(14, 12, 14, 0), "", {});
  // Takes the medal's exact place; SetUI shows it at level 0 and the numbered medal above that.
  m_PanelFree =
      &AddImage(*this, "panelFree", medal, Layers({Face(Green, Painter::Round), Scaled(Emoji("⭐"), 0.6f, {0, 0.05f})}))
           .GetNode();
}

void MasterPassMilestoneUI::Build() {
  m_PanelHeader =
      &AddImage(*this, "panelHeader", Stretch(), Backdrop({Purple.bottom, Purple.top}, {0.5f, 0.2f})).GetNode();
  AddImage(*m_PanelHeader, "Sparkles", Stretch(60, 20, 60, 20), Sparkles());
  AddImage(*m_PanelHeader, "Drinks", BottomBand(280, 12), MasterPassArt::Drinks());

  m_PanelMilestone = &AddImage(*this, "panelMilestone", Stretch(), Lanes(Hex(0x48A6F8), Hex(0xFFBB45))).GetNode();
  // The same lanes in darker colours, covering the normal ones while the level is out of reach. It
  // is added before the frame, level bar and gifts, which therefore stay undimmed on top.
  m_PanelLock = &AddImage(*m_PanelMilestone, "panelLock", Stretch(), Lanes(Hex(0x2460C4), Hex(0xE0700F))).GetNode();
  m_FrameCurrent = &AddImage(*m_PanelMilestone, "frameCurrent", Stretch(8), PaintCurrentFrame).GetNode();
  m_PanelLevel = &m_PanelMilestone->Instantiate<MasterPassLevelPanel>();
  m_FreeGiftUI = &m_PanelMilestone->Instantiate<MasterPassFreeGiftUI>();
  m_PremiumGiftUI = &m_PanelMilestone->Instantiate<MasterPassPremiumGiftUI>();

  m_PanelBonusBank = &GetNode().Instantiate<MasterPassBonusBankUI>().GetNode();
}

}  // namespace Vorn
