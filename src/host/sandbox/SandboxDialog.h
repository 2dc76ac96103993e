#pragma once
#include "engine/ui/Button.h"

/// The stand-ins' own interface. It is plain on purpose: nobody should take it for the game, or for the real thing.
namespace Vorn::SandboxDialog {

inline constexpr int SortingOrder = 100;

struct Choice {
  std::string name, caption;
  Action onChosen;
};

/// An empty canvas over the whole game, with input of its own. It lasts until it is destroyed.
Node& AddLayer(std::string name);
Button& AddButton(Node& parent, std::string name, const Placement& placement, std::string caption, bool isMain = true);
/// Blocks the game until a choice is made, which closes it. The last choice is the main one.
Node& Show(std::string title, std::string message, std::vector<Choice> choices);

}  // namespace Vorn::SandboxDialog
