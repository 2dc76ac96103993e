// The real program, in a window.
#include <benchmark/benchmark.h>

#include <ctime>
#include <thread>

#include "support/driver/Driver.h"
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
    while (game.ReadLine().value().find("Analytics SDK version") == std::string::npos) continue;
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

BENCHMARK(StartToFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(Minimised)->Iterations(3)->Unit(benchmark::kSecond);
}  // namespace
}  // namespace Vorn
