// The real program, in a window.
#include <benchmark/benchmark.h>
#include <fmt/chrono.h>

#include <ctime>
#include <thread>

#include "support/driver/BoardState.h"
#include "support/driver/Sight.h"
#include "support/fixtures/LevelPlay.h"
#include "support/play/Solutions.h"
#include "support/play/VirtualDesktop.h"

namespace Vorn {
namespace {
using namespace std::chrono_literals;

double CpuSeconds(const Process& process) {
  clockid_t clock{};
  timespec used{};
  if (clock_getcpuclockid(process.Id(), &clock) != 0 || clock_gettime(clock, &used) != 0)
    throw std::runtime_error("The game has gone");
  return used.tv_sec + used.tv_nsec / 1e9;
}

/// Waits until the game has written that line.
void AwaitLog(const Process& game, std::string_view line) {
  while (game.ReadLine().value().find(line) == std::string::npos) continue;
}

void StartToFirstFrame(benchmark::State& state) {
  const VirtualDesktop desktop;
  const TempFolder data;
  Driver returningPlayer;
  returningPlayer.options.data = data.path;
  returningPlayer.Boot();
  returningPlayer.Quit();
  while (state.KeepRunning()) {
    const Process game(desktop.GameCommand(data.path));
    // The services write this some frames after the loader's first was shown.
    AwaitLog(game, "Analytics SDK version");
  }
}

void Minimised(benchmark::State& state) {
  const VirtualDesktop desktop;
  const TempFolder data;
  const Process game(desktop.GameCommand(data.path));
  desktop.Do("sleep 1 windowunmap " + desktop.FindWindow() + " sleep 1");
  const double before = CpuSeconds(game);
  while (state.KeepRunning()) std::this_thread::sleep_for(1s);
  state.counters["cpu_percent"] = 100 * (CpuSeconds(game) - before) / state.iterations();
}

enum class Rest { UntouchedLevel, LevelWithClock, Home };

/// A level with no idle animation, such as a key's spin, whose first move leaves the level going.
constexpr int RestingLevel = 9;
/// Levels whose bomb or key is not new, so that no announcement stands over the board.
constexpr int BombLevel = 53, KeyLevel = 37;

std::string MoveTo(Vec2 pixel) { return fmt::format("mousemove {:.0f} {:.0f}", pixel.x, pixel.y); }

/// Brings the driver from home to that place, and gives the clicks that do the same in the real game's window.
std::string GoTo(Driver& game, Rest place) {
  if (place == Rest::Home) return "sleep 0";
  const auto targets = Sight::Targets();
  const Vec2 play = std::ranges::find(targets, "m_BtnPlay", &Sight::Target::name)->pixel;
  game.Tap("m_BtnPlay");
  LevelPlay::WaitForBoard(game);
  std::string clicks = MoveTo(play) + " click 1 sleep 4";
  if (place == Rest::LevelWithClock) {
    const Solutions::Move move = Solutions::Of(RestingLevel).front();
    LevelPlay::Drag(game, move);
    clicks += " " + MoveTo(BoardState::PixelOf(move.front())) + " mousedown 1 sleep 0.2";
    for (const Vec2 cell : move) clicks += " " + MoveTo(BoardState::PixelOf(cell)) + " sleep 0.4";
    clicks += " mouseup 1 sleep 3";
  }
  game.Wait(3);
  // The pointer then rests where the last click left it, as a player's does.
  return clicks;
}

/// A player at that level, at home with its popups seen, on today's date.
void BootAtRest(Driver& game, int level = RestingLevel) {
  game.options.clock = fmt::format("{:%Y-%m-%dT%H:%M:%S}", fmt::gmtime(std::time(nullptr)));
  game.options.player = fmt::format(R"({{"level": {}}})", level);
  game.Boot();
  Solutions::SettleAtHome(game);
}

/// Of a minute's frames at rest, the share that is drawn and presented.
void PresentedFrames(benchmark::State& state, Rest place) {
  Driver game;
  BootAtRest(game);
  GoTo(game, place);
  game.TakePresentedFrames();
  game.Wait(3);
  int frames = 0, presented = 0;
  while (state.KeepRunning()) {
    game.TakePresentedFrames();
    game.Wait(60);
    frames += 3600;
    presented += game.TakePresentedFrames();
  }
  state.counters["presented_percent"] = 100.0 * presented / frames;
}

/// The real game's share of one core while nobody touches it.
void AtRest(benchmark::State& state, Rest place, Vec2Int size, int level = RestingLevel) {
  const VirtualDesktop desktop(size);
  const TempFolder data;
  std::string clicks;
  {
    // Where to click is learnt from the driver, on a screen of the same size.
    Driver rehearsal;
    rehearsal.options.data = data.path;
    rehearsal.options.size = size;
    BootAtRest(rehearsal, level);
    rehearsal.Quit();
    rehearsal.Boot();
    Solutions::SettleAtHome(rehearsal);
    clicks = GoTo(rehearsal, place);
    rehearsal.Kill();
  }
  const Process game(desktop.GameCommand(data.path, size));
  desktop.FindWindow();
  // Home shows some seconds after the services are set up, later on a busy machine. A click sent before would be lost,
  // and the game, left at home, draws every frame.
  AwaitLog(game, "Social app id");
  std::this_thread::sleep_for(3s);
  desktop.Do(clicks);
  const double before = CpuSeconds(game);
  while (state.KeepRunning()) std::this_thread::sleep_for(1s);
  state.counters["cpu_percent"] = 100 * (CpuSeconds(game) - before) / state.iterations();
}

BENCHMARK_CAPTURE(PresentedFrames, untouched_level, Rest::UntouchedLevel)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(PresentedFrames, level_with_clock, Rest::LevelWithClock)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(PresentedFrames, home, Rest::Home)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(AtRest, untouched_level_540x960, Rest::UntouchedLevel, {540, 960})
    ->Iterations(30)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(AtRest, level_with_clock_540x960, Rest::LevelWithClock, {540, 960})
    ->Iterations(30)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(AtRest, home_540x960, Rest::Home, {540, 960})->Iterations(30)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(AtRest, untouched_bomb_level_540x960, Rest::UntouchedLevel, {540, 960}, BombLevel)
    ->Iterations(30)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(AtRest, untouched_key_level_540x960, Rest::UntouchedLevel, {540, 960}, KeyLevel)
    ->Iterations(30)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(AtRest, untouched_level_1080x1920, Rest::UntouchedLevel, {1080, 1920})
    ->Iterations(30)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(AtRest, level_with_clock_1080x1920, Rest::LevelWithClock, {1080, 1920})
    ->Iterations(30)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(AtRest, home_1080x1920, Rest::Home, {1080, 1920})->Iterations(30)->Unit(benchmark::kSecond);
BENCHMARK(StartToFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(Minimised)->Iterations(3)->Unit(benchmark::kSecond);
}  // namespace
}  // namespace Vorn
