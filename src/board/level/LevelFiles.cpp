/*
 * Reads level files and refuses, with a JsonError, a level that breaks a rule. ValidateBoard first
 * bounds the grid size, then runs one Validator over the blocks, the doors and last the keys,
 * which need the locks of all doors noted. The first broken rule throws, so later checks may rely
 * on earlier ones. Loading a folder stops at the first bad file and returns no levels.
 */
#include "board/level/LevelFiles.h"

#include <fmt/format.h>

#include <set>

#include "board/level/Shapes.h"
#include "engine/base/Files.h"
#include "engine/json/Content.h"

namespace Vorn {
namespace {
// Far beyond any real level, and small enough that a typo cannot eat the memory.
constexpr int LargestSide = 64, LongestRun = 1000;

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> problem, Args&&... args) {
  // The arguments are evaluated by the caller even when the rule holds, so they must be valid in
  // that case too.
  if (!holds) throw JsonError(fmt::format(problem, std::forward<Args>(args)...));
}

// Both ends count: a limit of 64 lets 0 and 64 through, so a caller that needs more than 0 must
// test that itself.
bool IsInRange(Cell cell, int limit) { return cell == glm::clamp(cell, 0, limit); }

class Validator {
 public:
  explicit Validator(const Grid& grid) : m_States(grid.GridStates()) {}

  void Check(const Block& block, int index) {
    Require(!block.special.isBarrier || !block.colors.empty(), "blocks[{}] is a barrier, and needs a colour", index);
    Require(block.special.isStone || !block.colors.empty(), "blocks[{}] has no colour", index);
    Require(block.colors.size() <= 2, "blocks[{}] has more than two colours", index);
    Require(!block.special.isLayerBox || block.colors.size() == 2, "blocks[{}] is a layer box, and needs two colours",
            index);
    // Bounded before Footprint works out cells from the position, so that a huge number cannot
    // overflow there.
    Require(IsInRange(block.position, LargestSide), "blocks[{}] leaves the board", index);
    for (const Cell cell : Footprint(block)) {
      Require(IsOnBoard(cell), "blocks[{}] leaves the board at [{}, {}]", index, cell.x, cell.y);
      const auto [holder, isFree] = m_Holders.try_emplace({cell.x, cell.y}, index);
      Require(isFree, "blocks[{}] overlaps blocks[{}] at [{}, {}]", index, holder->second, cell.x, cell.y);
    }
    colors.insert(block.colors.begin(), block.colors.end());
    Note(block.special.keyLockInfo, "blocks", index, ".special", "a key", m_Keys);
  }

  void Check(const Door& door, int index) {
    Require(IsOnBoard(door.position), "doors[{}] is not on a cell of the board", index);
    Require(!door.listDirections.empty(), "doors[{}] has no conveyor in listDirections", index);
    for (const auto& run : door.listDirections)
      Require(run.length >= 1 && run.length <= LongestRun, "doors[{}] has a conveyor run of length {}", index,
              run.length);
    for (const auto& run : door.queueColors) {
      // A quantity of 0 or less passes, and GetQueueBlockItemColors takes it as no cups. Its
      // colour still counts towards the materials.
      Require(run.quantity <= LongestRun, "doors[{}] has a run of {} cups", index, run.quantity);
      colors.insert(run.color);
    }
    Note(door.keyLockInfo, "doors", index, "", "a lock", m_Locks);
  }

  /// Each key opens one lock, and each lock has one key at most.
  void CheckKeysHaveLocks() const {
    // One way only: a lock without a key passes.
    for (const auto& [id, block] : m_Keys)
      Require(m_Locks.contains(id), "blocks[{}].special.keyLockInfo: no door has a lock of id {}", block, id);
  }

  // Distinct colours of blocks, cups and active keys and locks; ValidateBoard needs a material for
  // each.
  std::set<Colors> colors;

 private:
  bool IsOnBoard(Cell cell) const {
    return cell.x >= 0 && cell.x < std::ssize(m_States) && cell.y >= 0 && cell.y < std::ssize(m_States[cell.x]) &&
           m_States[cell.x][cell.y] != GridState::None;
  }
  void Note(const KeyLockInfo& info, std::string_view list, int index, std::string_view within, std::string_view what,
            std::map<int, int>& holders) {
    // An inactive entry may still have the default id of -1, which others share, so it must not
    // reach the map.
    if (!info.isActive) return;
    colors.insert(info.color);
    const auto [holder, isFirst] = holders.try_emplace(info.id, index);
    Require(isFirst, "{}[{}]{}.keyLockInfo: {}[{}] has {} of id {} already", list, index, within, list, holder->second,
            what, info.id);
  }

  std::vector<std::vector<GridState>> m_States;
  std::map<std::pair<int, int>, int> m_Holders;
  std::map<int, int> m_Keys, m_Locks;  ///< by id, the index of the block or door
};
}  // namespace

void ValidateLevel(const LevelSO& level, std::size_t materialCount) {
  Require(level.time > 0, "time must be above 0");
  ValidateBoard(level, materialCount);
}

void ValidateBoard(const LevelData& level, std::size_t materialCount) {
  // The range test rules out negatives, so the product is 0 only if a side is 0, and at most 64 *
  // 64 = 4096. It runs before GridStates sizes its rows.
  Require(IsInRange({level.grid.row, level.grid.col}, LargestSide) && level.grid.row * level.grid.col > 0,
          "grid must have 1 to {} rows and columns", LargestSide);
  Validator validator(level.grid);
  for (int index = 0; const Block& block : level.blocks) validator.Check(block, index++);
  for (int index = 0; const Door& door : level.doors) validator.Check(door, index++);
  validator.CheckKeysHaveLocks();
  Require(validator.colors.size() <= materialCount, "the level has {} colours, and there are {} materials",
          validator.colors.size(), materialCount);
}

std::vector<LevelSO> LoadLevelFolder(const std::filesystem::path& folder, std::size_t materialCount) {
  // The directory gives no fixed order; the set sorts by path as text, so level10.json comes
  // before level2.json.
  std::set<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".json") files.insert(entry.path());

  std::vector<LevelSO> levels;
  for (const auto& file : files) {
    const auto text = ReadFile(file);
    if (!text) throw JsonError(file.string() + ": the file is missing");
    levels.push_back(ReadLevelFile(*text, file, materialCount));
  }
  return levels;
}

LevelSO ReadLevelFile(std::string_view text, const std::filesystem::path& file, std::size_t materialCount) {
  LevelSO level;
  // Validation runs inside the read, so that its errors name the file as well.
  ReadContentText(text, file, [&](Archive& archive) {
    archive.Value(level);
    ValidateLevel(level, materialCount);
  });
  return level;
}

}  // namespace Vorn
