/*
 * Draws the pass's sale button as a small animated rig with two looks, one on sale and one bought.
 * SetActivate switches skin, animation and clickability together, while a press checks the record
 * itself before opening the purchase popup.
 */
#include "liveops/season_pass/views/MasterPassActivateButton.h"

#include "core/ui/UIGroup.h"
#include "kit/Text.h"
#include "liveops/season_pass/views/PopupMasterPassPurchase.h"

namespace Vorn {
using namespace kit;
namespace {
constexpr const char *ActivateAnimName = "activate", *InactivateAnimName = "inactivate";

// The node names here are the ones that the tracks and skins in Crowned refer to, so they must
// change together.
void BuildBones(Node& root) {
  Node& body = root.AddChild("Body", Stretch());
  const auto addFace = [&](const char* name, const Tone& tone, const char* caption) {
    kit::AddText(AddImage(body, name, Stretch(), Face(tone)), "Caption", Stretch(100, 12, 24, 0), caption,
                 Outlined(52, tone));
  };
  addFace("OnSale", Green, "Activate");
  addFace("Bought", Gold, "Activated");
  AddImage(body, "Crown", At({60, 8}, {68, 68}, Anchor::Left), Emoji("👑"));
}

RigData Crowned() {
  // Both tracks end on the value they start with, so a repeat has no jump: the crown goes from -8
  // to 8 and back in 1.4 seconds.
  const RigTrack sway{"Crown", Channel::Turn, {{0, -8}, {0.7f, 8}, {1.4f, -8}}};
  const RigTrack pulse{"Body", Channel::Scale, {{0, 1}, {0.7f, 1.05f}, {1.4f, 1}}};
  return {BuildBones,
          {{ActivateAnimName, {1.4f, {sway, pulse}}}, {InactivateAnimName, {1.4f, {sway}}}},
          {{ActivateAnimName, {"OnSale"}}, {InactivateAnimName, {"Bought"}}},
          ActivateAnimName};
}
}  // namespace

void MasterPassActivateButton::Build(const Placement& placement) {
  GetNode().Place(placement);
  m_BtnActivate = &AddSpriteButton(*this, "btnActivate", Stretch(), {});
  m_AnimBtnActivate = &AddRig(*m_BtnActivate, "animBtnActivate", Stretch(), Crowned());
}

void MasterPassActivateButton::Start() {
  SetEvent(m_BtnActivate, [] {
    if (!MasterPassAccess::Record().HasPurchased()) UI().ShowPopup<PopupMasterPassPurchase>();
  });
}

// True means that the pass can still be bought, so it selects the "Activate" face; false selects
// "Activated" and stops presses.
void MasterPassActivateButton::SetActivate(bool isActivate) {
  const char* look = isActivate ? ActivateAnimName : InactivateAnimName;
  m_BtnActivate->interactable = isActivate;
  m_AnimBtnActivate->SetSkin(look);
  m_AnimBtnActivate->Play(look, true);
}

}  // namespace Vorn
