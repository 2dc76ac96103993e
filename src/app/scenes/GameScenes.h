#pragma once

namespace Vorn {

class Node;

/// Makes the game's scenes known, and opens the loader.
void StartGame();

void BuildServiceScene(Node& scene);
void BuildMainScene(Node& scene);
void BuildGameScene(Node& scene);

}  // namespace Vorn
