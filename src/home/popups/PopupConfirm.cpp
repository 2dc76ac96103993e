/*
 * Leads the player through the warnings one by one before it runs the action. Show stores the
 * action and pauses the level, and each tap on the button adds the current warning's acceptance to
 * the stored action. The tap that finds no further warning hides the popup and runs the result.
 */
#include "home/popups/PopupConfirm.h"

#include "home/popups/PopupArt.h"
#include "liveops/balloon_streak/EventWarningStreakBalloon.h"
#include "liveops/magic_streak/EventWarningStreakPelto.h"

namespace Vorn {

void PopupConfirm::Build() {
  Node& panel = *BuildFrame({"Are You Sure?", kit::Red, 940}).panel;
  const Placement warning = At({0, 80}, {kit::PopupFrame::ContentWidth, 560});
  Node& life = panel.AddChild("LifeWarning", warning);
  AddSpotlight(life, {0, 85}, 260, Emoji("💔"));
  AddMessage(life, -190, "You will lose a life!");
  m_EventWarning.Link(life.Add<EventWarning>(),
                      {&panel.Instantiate<EventWarningStreakBalloon>(warning), &AddMagicStreakWarning(panel, warning)});
  btnConfirm = &kit::AddButton(panel, "btnConfirm", At({0, -295}, {520, 170}), kit::Red, "");
  textAction = &kit::CaptionOf(*btnConfirm);
}

void PopupConfirm::Start() {
  SetEvent(btnConfirm, [this] { OnClickConfirm(); });
}

void PopupConfirm::Show(std::string action, Action onConfirm) {
  BasePopup::Show();
  textAction->text = std::move(action);
  m_EventWarning.ShowHead();
  OnConfirm = std::move(onConfirm);
  m_Pause.Begin();
}

void PopupConfirm::OnClickConfirm() {
  if (IsHide()) return;
  // Each tap wraps the callback from before, so two warnings run as action, first acceptance,
  // second acceptance. The current warning has to be taken before ShowNext moves on.
  OnConfirm = [confirm = std::move(OnConfirm), accepted = Ref(m_EventWarning.Current())] {
    if (confirm) confirm();
    if (accepted) accepted->ActionAcceptWarning();
  };
  if (m_EventWarning.ShowNext()) return;
  // Hiding first resumes the level that was paused, and not one that the action starts in its place.
  const Action confirmed = OnConfirm;
  // Hide clears OnConfirm, so the call after it needs the copy.
  Hide();
  confirmed();
}

void PopupConfirm::Hide() {
  BasePopup::Hide();
  OnConfirm = nullptr;
  m_Pause.End();
}

}  // namespace Vorn
