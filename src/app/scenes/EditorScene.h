#pragma once

namespace Vorn {

/// Opens the level editor. It runs none of the game's services, and leaves the player's save alone.
void StartEditor();

}  // namespace Vorn
