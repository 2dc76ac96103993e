// The game in this process, at its busiest. docs/performance.md has the figures.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "board/level/LevelSO.h"
#include "core/config/GameConfig.h"
#include "core/events/EventController.h"
#include "core/player/DataController.h"
#include "core/player/PlayerSecret.h"
#include "support/fixtures/LevelPlay.h"
#include "support/play/Solutions.h"

namespace Vorn {
namespace {
// Where a LateGame stands when timing starts: in play on the level with the most queued cups, or
// settled at home.
enum class Place { FullestLevel, Home };

// Gives a level number, which counts from one, and not a list index: a winner at index 0 is level
// 1. If several levels tie, max_element returns the first.
int FullestLevel() {
  const auto& levels = GameAccess::Config().LevelConfig().listLevelData;
  const auto cups = [](const LevelSO& level) {
    std::size_t count = 0;
    for (const Door& door : level.doors) count += door.GetQueueBlockItemColors().size();
    return count;
  };
  return static_cast<int>(std::ranges::max_element(levels, {}, cups) - levels.begin()) + 1;
}

/// A player far enough in for every live event to be running.
struct LateGame : Driver {
  explicit LateGame(Place place) {
    options.player = R"({"level": 61, "hybridData": {"DictResource": {"UnlimitedLive": 1000000}}})";
    Boot();
    Solutions::SettleAtHome(*this);
    if (place == Place::Home) return;
    // The game boots at level 61 and settles at home first. The level is switched just before the
    // play button is tapped, so the boot itself still sees the late player.
    GameAccess::PlayerData().level = FullestLevel();
    Tap("m_BtnPlay");
    LevelPlay::WaitForBoard(*this);
    // Plays the first move of the level's solution, so the frames timed afterwards are of a level
    // under way and not of an untouched board.
    LevelPlay::Drag(*this, Solutions::Of(FullestLevel()).front());
    Wait(2);
  }
  void Draw() {
    GetRenderer().Draw();
    // Waits for the GL commands to complete. Without it the time would cover little more than
    // handing them over.
    glFinish();
  }
};

/// Times each call by itself, to report the spread as well as the mean.
void Measure(benchmark::State& state, const Action& work) {
  std::vector<double> milliseconds;
  while (state.KeepRunning()) {
    const auto start = std::chrono::steady_clock::now();
    work();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(milliseconds);
  // Both indices need sorted samples and at least one of them. With 200 samples the median is
  // index 100 and the 99th percentile index 198; with 100 samples the latter is index 99, the
  // slowest call.
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

double ResidentMegabytes() {
  double pages = 0;
  // The first field of statm is the total size and the second the resident pages. Both are read
  // into the same variable, so the second overwrites the first. With pages of 4096 bytes, 25000 of
  // them give 102.4 MB.
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * getpagesize() / 1e6;
}

void FrameWithoutDrawing(benchmark::State& state, Place place) {
  LateGame game(place);
  Measure(state, [&] { game.Frames(); });
}

void DrawnFrame(benchmark::State& state, Place place) {
  LateGame game(place);
  // Taken from a single draw before the timing, so the counters describe one picture and not a sum
  // over the iterations.
  const Renderer::Cost cost = game.GetRenderer().Draw();
  Measure(state, [&] {
    game.Frames();
    game.Draw();
  });
  state.counters["draw_calls"] = cost.drawCalls;
  state.counters["triangles"] = cost.triangles;
  state.counters["resident_MB"] = ResidentMegabytes();
}

void BuildLevel(benchmark::State& state) {
  LateGame game(Place::FullestLevel);
  Measure(state, [&] {
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
    game.Frames();
  });
}

// The time includes a frame as well as the save, so the save's own cost is what remains after the
// home case of FrameWithoutDrawing.
void FullSave(benchmark::State& state) {
  LateGame game(Place::Home);
  Measure(state, [&] {
    game.Frames();
    GameAccess::Data().SaveData();
  });
}

// Runs as a single iteration, since each pass of the loop plays 300 levels. Every level is drawn
// once after its play and once back at home, so that memory taken by drawing counts too.
void GrowthOver300Levels(benchmark::State& state) {
  LateGame game(Place::Home);
  const auto play = [&](int levels) {
    while (levels-- > 0) {
      Solutions::StartFromHome(game);
      Solutions::Play(game);
      game.Draw();
      Solutions::SettleAtHome(game);
      game.Draw();
    }
  };
  play(20);  // popups, glyphs and meshes are made once
  const double before = ResidentMegabytes();
  while (state.KeepRunning()) play(300);
  state.counters["growth_MB"] = ResidentMegabytes() - before;
  state.counters["resident_MB"] = ResidentMegabytes();
}

BENCHMARK_CAPTURE(FrameWithoutDrawing, level, Place::FullestLevel)->Iterations(6000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameWithoutDrawing, home, Place::Home)->Iterations(6000)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildLevel)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(FullSave)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnFrame, level, Place::FullestLevel)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnFrame, home, Place::Home)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(GrowthOver300Levels)->Iterations(1)->Unit(benchmark::kSecond);
}  // namespace
}  // namespace Vorn
