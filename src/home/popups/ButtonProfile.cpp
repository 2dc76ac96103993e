/*
 * Shows the current avatar on a button that opens the profile popup. Build has to come before
 * Awake, which wires the tap and the redraw on CHANGE_AVA.
 */
#include "home/popups/ButtonProfile.h"

#include "core/events/EventRx.h"
#include "core/player/ProfileController.h"
#include "core/ui/UIGroup.h"
#include "home/popups/PopupProfile.h"

namespace Vorn {

void ButtonProfile::Build(const Placement& placement) {
  GetNode().Place(placement);
  m_Button = &kit::AddSpriteButton(*this, "ButtonProfile", Stretch(), kit::Face(kit::Blue));
  // It has no picture until Start calls ShowAvatar.
  m_Avatar = &AddImage(*m_Button, "m_Avatar", Stretch(12, 20, 12, 10), {});
}

void ButtonProfile::Awake() {
  OnEvent(*this, EventList::CHANGE_AVA, [this] { ShowAvatar(); });
  m_Button->onClick.Connect(*this, [] { UI().ShowPopup<PopupProfile>(); });
}

void ButtonProfile::ShowAvatar() { m_Avatar->sprite = ProfileController::Instance()->GetCurrentAvatar(); }

}  // namespace Vorn
