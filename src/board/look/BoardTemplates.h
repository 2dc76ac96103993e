#pragma once

namespace Vorn {

class GameConfig;

/// Fills in the configuration's templates for cells, blocks, doors and obstacles.
void InstallBoardTemplates(GameConfig& config);

}  // namespace Vorn
