/*
 * Owns the board of the level in play: its camera, its scenery and its grid. CreateLevel resets
 * the counters, has the grid build the player's level, frames it with the camera, decorates around
 * it and then announces new features. Colours get their materials on first use, from an order that
 * is shuffled afresh for each board. Events from the interface and the board switch hammer mode
 * and keep the counts of moves and continues.
 */
#include "board/InGamePlayGroup.h"

#include "board/grid/GridManager.h"
#include "board/look/Scenery.h"
#include "board/ui/ScreenInGame.h"
#include "board/ui/UnlockIcon.h"
#include "core/base/Locator.h"
#include "core/config/GameConfig.h"
#include "core/config/GameConst.h"
#include "core/player/PlayerSecret.h"
#include "core/ui/UIGroup.h"
#include "core/util/RandomPro.h"
#include "engine/Screen.h"
#include "engine/tween/Tweens.h"
#include "home/popups/PopupNewItem.h"

namespace Vorn {
namespace {
constexpr float CameraHeight = 20, CameraPitch = 64;
/// The materials after these are harder to tell apart, so only a level with many colours gets them.
constexpr std::size_t ShuffledMaterials = 10;
}  // namespace

void InGamePlayGroup::Build() {
  mainCamera = &GetNode().AddChild("Camera").Add<Camera>();
  m_Scenery = &GetNode().Instantiate<Scenery>();
  gridManager = &GetNode().AddChild("GridManager").Add<GridManager>();
  gridManager->grounds = {m_Scenery->ground};
}

void InGamePlayGroup::LocateGroup() { Pool::Set(this); }

void InGamePlayGroup::Awake() {
  EventController::AddObserver(EventList::InGame::UserHelperHammer, *this, [this] { OnClickHammerButton(); });
  EventController::AddObserver(EventList::InGame::OnDropBlock, *this, [this] { IncreaseMoveCount(); });
  EventController::AddObserver(EventList::GamePlay::LEVEL_CONTINUE, *this, [this] { IncreaseTimeContinue(); });
}

void InGamePlayGroup::CreateLevel() {
  // Both counts belong to one attempt, so a restart of the same level clears them too.
  moveCount = timeContinue = 0;
  gameState = GameState::Playing;
  const int level = PlayerData().level;
  m_CurrentLevel = Config().GetLevelData(level);
  CreateBoard(m_CurrentLevel, Config().GetLevelLoop(level));
  SetupCamara();
  // Needs the grid built and the camera placed, so it comes after both.
  m_Scenery->Decorate(*gridManager, *mainCamera);
  CheckUnlock();
}

void InGamePlayGroup::CreateBoard(const LevelData& record, int listIndex) {
  // The old colour slots are dropped and the order shuffled before the grid is built, so that no
  // block is given a material by the last level's mapping.
  m_LevelColorDictionary.clear();
  ShuffleListMaterials();
  gridManager->CreateLevel(record, listIndex);
}

Node& InGamePlayGroup::CreateParentObject(std::string name) { return gridManager->GetNode().AddChild(std::move(name)); }

// Works as a switch: the first press enters hammer mode and a second one leaves it. Any state
// other than Playing goes back to Playing.
void InGamePlayGroup::OnClickHammerButton() {
  gameState = gameState == GameState::Playing ? GameState::UsingHelper : GameState::Playing;
}

void InGamePlayGroup::OnHammerSwing() {
  CancelUseHammer();
  Locator::Game::ScreenInGame()->ShowHammerPanel(false);
}

void InGamePlayGroup::OnHammerComplete() { Locator::Game::ScreenInGame()->OnUseHammerComplete(); }

// Fills the order with the first ten indices, or fewer if there are fewer materials, and shuffles
// those. With 14 materials, 0 to 9 are mixed and 10 to 13 follow in their own order; with 6, all
// are mixed and nothing is appended.
void InGamePlayGroup::ShuffleListMaterials() {
  const std::size_t count = Config().gameplayConfig.blockMaterials.size();
  m_MaterialOrder.resize(std::min(count, ShuffledMaterials));
  std::iota(m_MaterialOrder.begin(), m_MaterialOrder.end(), 0);
  RandomPro().Shuffle(m_MaterialOrder);
  while (m_MaterialOrder.size() < count) m_MaterialOrder.push_back(static_cast<int>(m_MaterialOrder.size()));
}

// A colour seen for the first time takes the next free slot, which is the dictionary's size before
// the insertion; a known colour keeps its slot. If the order is 4, 7, 1 and so on, the first
// colour asked for gets material 4 and the second 7. A level with more colours than materials
// makes the lookup throw.
int InGamePlayGroup::MaterialIndex(Colors color) {
  return m_MaterialOrder.at(m_LevelColorDictionary.try_emplace(color, m_LevelColorDictionary.size()).first->second);
}

const Material& InGamePlayGroup::GetMaterial(Colors color) {
  return Config().gameplayConfig.blockMaterials.at(MaterialIndex(color));
}
// Uses the same index as the block's material, so a colour matches across blocks, barriers and
// locks. The three material lists must therefore run in parallel, and one that is too short throws
// here.
const Material& InGamePlayGroup::GetBarrierMaterial(Colors color) {
  return Config().gameplayConfig.barrierMaterials.at(MaterialIndex(color));
}
const Material& InGamePlayGroup::GetKeyLockMaterial(Colors color) {
  return Config().gameplayConfig.keyLockMaterials.at(MaterialIndex(color));
}

float InGamePlayGroup::CameraSizeFor(int rows, int columns) {
  using namespace GameConst;
  // A tall, narrow board and the first cups at both its ends must fit between the buttons.
  constexpr float QueueRoom = 2, FreeShareOfHeight = 0.64f;
  // Half the rows plus room for the queues, foreshortened by the camera's pitch and divided by the
  // share of the height that is free. Ten rows give (5 + 2) * 0.899 / 0.64, about 9.8.
  const float forRows = (rows / 2.f + QueueRoom) * std::sin(glm::radians(CameraPitch)) / FreeShareOfHeight;
  // The larger of the two needs wins, so neither the width nor the height is cut off unless the
  // upper limit steps in.
  return std::clamp(std::max(BaseCamSize + (columns - BaseMapWidth) * CamSizePerColumn, forRows), MinCamSize,
                    MaxCamSize);
}

void InGamePlayGroup::SetupCamara() {
  Node& camera = *mainCamera;
  // A tween still running on the camera would otherwise move it away from the place set below.
  Tweens::Kill(camera);
  camera.position = gridManager->GetCenterPosition() + Vec3(0, CameraHeight, -GameConst::BaseCamSize);
  camera.rotation = Euler(CameraPitch, 0, 0);
  // Sets the size at once instead of on the next frame, so the scenery, which is decorated right
  // after this, is given a camera already sized for the new board.
  Update();
}

void InGamePlayGroup::Update() {
  // A taller screen shows more floor, not a narrower view.
  mainCamera->orthographicSize =
      CameraSizeFor(gridManager->rows, gridManager->columns) * Screen::CanvasSize().y / Screen::ReferenceSize.y;
}

void InGamePlayGroup::CheckUnlock() {
  PlayerSecret& player = PlayerData();
  // True only when the feature belongs to exactly the player's level and its name is not yet
  // recorded. Recording it at once means that a replay of the level announces nothing.
  const auto unlock = [&](int level, const std::string& name) {
    const bool isNew = level == player.level && std::ranges::count(player.unlockFeatures, name) == 0;
    if (isNew) player.unlockFeatures.push_back(name);
    return isNew;
  };
  ScreenInGame& screen = *Locator::Game::ScreenInGame();
  // Clears what an earlier level may have left on show; the loop over the specials brings a
  // tutorial back if one is new.
  screen.HideTutorial();
  for (const HelperData& helper : Config().gameplayConfig.HelperDatas()) {
    if (!unlock(helper.levelUnlock, EnumName(helper.helperType))) continue;
    UI().GetPopup<PopupNewItem>().Show(UnlockIcon(helper.unlockIcon), helper.addHelperDescription, false);
  }
  // Unlike a helper, a new special also puts its description on the in-level screen as a tutorial,
  // besides the popup.
  for (const SpecialData& special : Config().gameplayConfig.SpecialDatas()) {
    if (!unlock(special.levelUnlock, special.specialName)) continue;
    UI().GetPopup<PopupNewItem>().Show(UnlockIcon(special.unlockIcon), special.textDescription, true);
    screen.ShowTutorial(special.textDescription);
  }
}

}  // namespace Vorn
