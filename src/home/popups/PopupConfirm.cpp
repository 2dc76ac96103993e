#include "home/popups/PopupConfirm.h"

#include "home/popups/PopupArt.h"

namespace Vorn {

void PopupConfirm::Build() {
  Node& panel = *BuildFrame({"Are You Sure?", kit::Red, 940}).panel;
  m_Warnings = &panel.AddChild("Warnings", At({0, 80}, {kit::PopupFrame::ContentWidth, 560}));
  Node& life = m_Warnings->AddChild("LifeWarning", Stretch());
  AddSpotlight(life, {0, 85}, 260, Emoji("💔"));
  AddMessage(life, -190, "You will lose a life!");
  btnConfirm = &kit::AddButton(panel, "btnConfirm", At({0, -295}, {520, 170}), kit::Red, "");
  textAction = &kit::CaptionOf(*btnConfirm);
}

void PopupConfirm::Start() {
  SetEvent(btnConfirm, [this] { OnClickConfirm(); });
}

void PopupConfirm::Show(std::string action, Action onConfirm) {
  BasePopup::Show();
  textAction->text = std::move(action);
  // WIRE(liveops): go back to the head of the EventWarning chain, whose views belong under m_Warnings
  OnConfirm = std::move(onConfirm);
  m_Pause.Begin();
}

void PopupConfirm::OnClickConfirm() {
  if (IsHide()) return;
  // WIRE(liveops): append the current warning's ActionAcceptWarning, and stop here if a later warning shows
  // Hiding first resumes the level that was paused, and not one that the action starts in its place.
  const Action confirmed = OnConfirm;
  Hide();
  if (confirmed) confirmed();
}

void PopupConfirm::Hide() {
  BasePopup::Hide();
  OnConfirm = nullptr;
  m_Pause.End();
}

}  // namespace Vorn
