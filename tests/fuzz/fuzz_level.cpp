// A level file, read and checked as the build checks the levels before it packs them. Each level that passes is then
// built by the game's own board builder, in the configured colours, and the board must hold what the file asks for.
#include <set>

#include "FuzzEngine.h"
#include "FuzzInput.h"
#include "board/InGamePlayGroup.h"
#include "board/doors/DoorObject.h"
#include "board/grid/GridManager.h"
#include "board/level/LevelFiles.h"
#include "board/look/BoardTemplates.h"
#include "engine/json/Content.h"
#include "engine/log/Log.h"
#include "engine/scene/Scenes.h"

namespace {
using namespace Vorn;

/// The level group of a game scene, with the game's configuration, made once a process.
struct Level {
  std::shared_ptr<GameConfig> config;
  InGamePlayGroup* group = nullptr;
};

/// Logged by what a build set going.
std::vector<std::string>& Exceptions() {
  static std::vector<std::string> logged;
  return logged;
}

Level& TheLevel() {
  static Level level = [] {
    Fuzz::StartEngine();
    Level made{std::make_shared<GameConfig>(LoadContentFile<GameConfig>(SOURCE_FOLDER "/content/game.json"))};
    InstallBoardTemplates(*made.config);
    Pool::Set(made.config);
    made.group = &Scenes::Active().Instantiate<InGamePlayGroup>();
    made.group->LocateGroup();
    Log::Listen(made.group->GetNode(), [](const LogMessage& message) {
      if (message.type == LogType::Exception) Exceptions().push_back(message.text);
    });
    return made;
  }();
  return level;
}

/// As if the level stood at its own number's place in the list, which decides how its caps start.
void Build(const LevelSO& record) {
  try {
    TheLevel().group->CreateBoard(record, std::max(record.level - 1, 0));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "The build threw: %s\n", error.what());
    Fuzz::Expect(false, "a level that passes its check builds");
  }
  // Its first frame wakes and starts all that the build made.
  Engine::Current().Step();
  for (const std::string& text : Exceptions()) std::fprintf(stderr, "Logged: %s\n", text.c_str());
  Fuzz::Expect(Exceptions().empty(), "a new board's first frame logs no exception");
}

/// Each cell that the piece claims names it, and no other piece claims it.
void ExpectClaims(const BlockObject& piece, std::set<const GridTile*>& claimed) {
  for (const GridTile* tile : piece.OccupiedTiles()) {
    Fuzz::Expect(tile && tile->blockObject == &piece, "a claimed cell names the piece that claims it");
    Fuzz::Expect(claimed.insert(tile).second, "no two pieces claim one cell");
  }
}

void ExpectTray(const GridManager& board, const Block& record, const BlockObject& tray,
                std::set<const GridTile*>& claimed) {
  Fuzz::Expect(tray.AnchorTile() && tray.AnchorTile()->gridPos == record.position, "a tray stands on its anchor");
  Fuzz::Expect(tray.OccupiedTiles().size() == tray.tiles.size(), "a tray claims one cell for each of its cells");
  for (std::size_t i = 0; i < tray.tiles.size(); ++i)
    Fuzz::Expect(board.GetGridTile(tray.tiles[i]->GetNode().WorldPosition()) == tray.OccupiedTiles()[i],
                 "each cell model of a tray lies over the cell that it claims");
  ExpectClaims(tray, claimed);

  const BlockObject& filled = tray.LayerBlock() ? *tray.LayerBlock() : tray;
  Fuzz::Expect(record.special.isLayerBox == (tray.LayerBlock() != nullptr),
               "a layer box, and only one, has a tray in it");
  if (record.special.isStone) return;
  Fuzz::Expect(filled.Slots().size() == BlockObject::NumSlotPerTile * tray.tiles.size(),
               "a tray has four slots in each cell");
  for (const SlotInfo& slot : filled.Slots())
    Fuzz::Expect(std::ranges::count(record.colors, slot.color) > 0, "each slot takes a colour of its tray");
}

void ExpectDoor(const GridManager& board, const Door& record, const DoorObject& door) {
  Fuzz::Expect(glm::distance(door.GetNode().WorldPosition(), board.CalculatePosition(record.position)) < 1e-4f,
               "a door stands on its cell");
  Fuzz::Expect(door.QueueColors() == record.GetQueueBlockItemColors(), "a door holds its queue, front first");
  std::set<std::tuple<float, float, float>> spots;
  for (const BlockItem* cup : door.Queue())
    Fuzz::Expect(spots.emplace(cup->position.x, cup->position.y, cup->position.z).second,
                 "each cup of a queue has a spot of its own");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::size_t materials = TheLevel().config->gameplayConfig.blockMaterials.size();
  LevelSO record;
  try {
    record = ReadLevelFile(Fuzz::Text(data, size), "fuzz.json", materials);
  } catch (const JsonError&) {
    return 0;
  }
  Build(record);

  const GridManager& board = *TheLevel().group->gridManager;
  std::set<const GridTile*> claimed;
  std::size_t trays = 0;
  for (const Block& block : record.blocks) {
    const GridTile* anchor = board.GetGridTile(block.position);
    Fuzz::Expect(anchor && anchor->blockObject, "every tray and barrier stands on the board");
    if (block.special.isBarrier) {
      const BlockObject* barrier = anchor->blockObject.Get();
      Fuzz::Expect(std::ranges::none_of(board.Blocks(), [&](const BlockObject* tray) { return tray == barrier; }),
                   "a barrier is not a tray");
      ExpectClaims(*anchor->blockObject, claimed);
      continue;
    }
    Fuzz::Expect(trays < board.Blocks().size() && board.Blocks()[trays].Get() == anchor->blockObject.Get(),
                 "the trays are in play in the order of the file");
    ExpectTray(board, block, *board.Blocks()[trays++], claimed);
  }
  Fuzz::Expect(trays == board.Blocks().size(), "the board has the file's trays and no more");

  Fuzz::Expect(board.Doors().size() == record.doors.size(), "the board has each door of the file");
  for (std::size_t i = 0; i < record.doors.size(); ++i) ExpectDoor(board, record.doors[i], *board.Doors()[i]);
  return 0;
}
