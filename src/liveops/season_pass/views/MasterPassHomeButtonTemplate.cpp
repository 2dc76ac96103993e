/*
 * Builds the home page bar: a button with a plain title for players who have not joined, a
 * progress panel for those who have, and icons shown in both states. The flying key and its
 * particles are separate children, added after the button so that they draw over it.
 */
#include "kit/Buttons.h"
#include "kit/Gauges.h"
#include "kit/Icons.h"
#include "kit/Text.h"
#include "liveops/season_pass/views/MasterPassArt.h"
#include "liveops/season_pass/views/MasterPassHomeButton.h"

namespace Vorn {
using namespace kit;

void MasterPassHomeButton::Build() {
  // Places the fixed key icon, the flying key and the burst, so moving it keeps the three lined
  // up.
  constexpr Vec2 KeySpot{-292, 8};
  GetNode().Place(Stretch());
  m_Btn = &AddSpriteButton(*this, "btnMasterPass", Stretch(), Face(Purple));

  m_PanelInit =
      &kit::AddText(*m_Btn, "panelInit", Stretch(120, 12, 120, 0), "Season Pass", Outlined(58, Purple)).GetNode();
  // The progress bar and timer are children of this panel, so SetUI switches both with one call.
  m_PanelJoint = &m_Btn->GetNode().AddChild("panelJoint", Stretch());
  m_ImgProgress = &AddBar(*m_PanelJoint, "imgProgress", At({0, 8}, {500, 56}), Gold, Purple.edge);
  m_TxtTime = &AddTimer(*m_PanelJoint, "txtTime", {0, -8}, Anchor::Bottom);

  AddImage(*m_Btn, "Key", At(KeySpot, {104, 104}), MasterPassArt::Key());
  AddImage(*m_Btn, "Gift", At({286, 12}, {112, 112}), Emoji("🎁"));
  m_TxtQuantity = &AddBadge(*m_Btn, "panelQuantity", {-6, -4});
  // AddBadge returns the label, so its parent is what must be hidden to remove the whole badge and
  // not just the number.
  m_PanelQuantity = m_TxtQuantity->GetNode().Parent();

  // The 150 offset equals KeyTravel in the animation, so the key starts at -292 + 150 = -142 and
  // lands on the icon. Change both together.
  m_AddedKey = &AddImage(*this, "addedKey", At(KeySpot + Vec2(150, 0), {110, 110}), MasterPassArt::Key()).GetNode();
  m_TxtAddedKey = &kit::AddText(*m_AddedKey, "txtAddedKey", At({110, 0}, {130, 80}), "", Amount(68));
  m_AddedKey->SetActive(false);
  m_VfxClaimed = &GetNode()
                      .AddChild("vfxClaimed", At(KeySpot, {40, 40}))
                      .Add<ParticleSystem>(ParticleSettings{.sprites = {Sparkle()},
                                                            .colors = {White, Gold.top},
                                                            .burst = 14,
                                                            .life = {0.4f, 0.8f},
                                                            .speed = {120, 320},
                                                            .size = {30, 60},
                                                            .twinkles = true});
}

}  // namespace Vorn
