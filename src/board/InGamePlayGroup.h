#pragma once
#include "board/level/LevelSO.h"
#include "core/events/Controller.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace Vorn {

class GridManager;
class Scenery;

/// The level being played: its board, camera, colours, hammer state and counters.
class InGamePlayGroup : public GameBehaviour, public IGroup {
 public:
  GridManager* gridManager = nullptr;
  Camera* mainCamera = nullptr;
  GameState gameState = GameState::Playing;
  int timeContinue = 0;  ///< continues bought in this level
  int moveCount = 0;     ///< drops; a group counts once for each block

  void Build();
  void LocateGroup() override;
  void Awake() override;
  /// Follows the window's shape.
  void Update() override;

  /// Builds the player's level in place of the one before.
  void CreateLevel();
  /// Gives the level its colours and builds its board, with no more: the record may be outside the level list.
  void CreateBoard(const LevelData& record, int listIndex);
  const LevelSO& CurrentLevel() const { return m_CurrentLevel; }
  Node& CreateParentObject(std::string name);

  void OnClickHammerButton();
  void CancelUseHammer() { gameState = GameState::Playing; }
  void IncreaseMoveCount() { ++moveCount; }
  void IncreaseTimeContinue() { ++timeContinue; }
  /// A block was pressed: the hammer swings at it, and the next press drags again.
  void OnHammerSwing();
  /// Its blow has landed; only now is the hammer paid.
  void OnHammerComplete();

  // A colour gets the next free material when the level first asks for it.
  const Material& GetMaterial(Colors color);
  const Material& GetBarrierMaterial(Colors color);
  const Material& GetKeyLockMaterial(Colors color);

  /// The orthographic size for a board of that size, on a 9:16 screen.
  static float CameraSizeFor(int rows, int columns);

 private:
  void ShuffleListMaterials();
  int MaterialIndex(Colors color);
  void SetupCamara();
  void CheckUnlock();

  Scenery* m_Scenery = nullptr;
  LevelSO m_CurrentLevel;
  std::vector<int> m_MaterialOrder;  ///< one shuffle serves the block, barrier and key lists alike
  std::map<Colors, int> m_LevelColorDictionary;
};

}  // namespace Vorn
