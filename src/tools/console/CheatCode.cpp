#include "tools/console/CheatCode.h"

#include "engine/Host.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/Raycast.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ImmediateGui.h"
#include "tools/console/FpsOverlay.h"
#include "tools/console/Reporter.h"

namespace Vorn {
namespace {
constexpr float CornerShare = 0.2f;
constexpr int TapsToOpen = 8, TapsToReopen = 3;
}  // namespace

void CheatCode::Build() {
  fpsOverlay = &GetNode().Instantiate<FpsOverlay>();
  reporter = &GetNode().Instantiate<Reporter>();
  m_Gui = &ImmediateGui::Add(*this, "Console", [this](ImmediateGui& gui) { LayOut(gui); });
}

void CheatCode::SetCheatCodeState(ShowCheatCodeState state) {
  const bool wasHidden = std::exchange(m_ShowCheatCodeState, state) == ShowCheatCodeState::Hide,
             isHidden = state == ShowCheatCodeState::Hide;
  m_Gui->GetNode().SetActive(!isHidden);
  onCheatCodeStateChange.Emit();
  if (!isHidden && !wasHidden) return;
  ToggleEventSystem(isHidden);
  (isHidden ? onCheatCodeClose : onCheatCodeOpen).Emit();
}

void CheatCode::ToggleEventSystem(bool isOn) {
  // The component and not its node, which is the loading screen's switch.
  if (auto* system = Scenes::FindFirst<EventSystem>(Search::IncludeInactive)) system->SetEnabled(isOn);
}

void CheatCode::Update() {
  for (const Input::Event& event : Input::Events())
    if (const auto* press = std::get_if<Input::PointerPressed>(&event);
        press && !press->isDown && press->button == PointerButton::Left)
      OnRelease(press->pixel);
}

bool CheatCode::IsInActiveCorner(Vec2 pixel) const {
  const Vec2 share = pixel / Vec2(Screen::Size());
  const int rows = (share.y < CornerShare + topOffset ? TopLeft | TopRight : 0) |
                   (share.y > 1 - CornerShare ? BotLeft | BotRight : 0);
  const int columns =
      (share.x < CornerShare ? TopLeft | BotLeft : 0) | (share.x > 1 - CornerShare ? TopRight | BotRight : 0);
  return (rows & columns & positionActivate) != 0;
}

bool CheatCode::IsOnControl(Vec2 pixel) const {
  return std::ranges::any_of(GetNode().GetAllInChildren<ImmediateGui>(),
                             [&](const ImmediateGui* gui) { return gui->HasItemAt(pixel); });
}

void CheatCode::OnRelease(Vec2 pixel) {
  // A tap on the console's own buttons and fields is theirs, wherever they lie.
  m_TestIndex = IsInActiveCorner(pixel) && !IsOnControl(pixel) ? m_TestIndex + 1 : 0;
  const bool isTrusted = access.HasTypedCode() || ThisDevice().isEditor;
  if (m_TestIndex == TapsToOpen || (m_TestIndex == TapsToReopen && isTrusted)) {
    m_TestIndex = 0;
    SetCheatCodeState(access.Admits() ? ShowCheatCodeState::ShowCheatCode : ShowCheatCodeState::ShowPasswordInput);
  } else if (m_TestIndex > 0 && !access.HasTypedCode()) {
    SetCheatCodeState(ShowCheatCodeState::Hide);
  }
}

}  // namespace Vorn
