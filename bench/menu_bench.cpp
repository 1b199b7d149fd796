// The game's own start and rest: a boot from nothing to the main menu, and an idle frame of the
// main menu with the heap allocations it makes (bench/support/allocation_counter.h). Each stands
// beside its floor, an engine with one empty scene doing the same (booting and running as many
// frames; one idle frame). The goal: a frame with the mouse resting over the menu at most 1.2
// times the idle frame without it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "app/game.h"
#include "bench/support/allocation_counter.h"
#include "bench/support/child_process.h"
#include "bench/support/figures.h"
#include "bench/support/no_servers.h"
#include "framework/game/scene_loader.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// The game's options, its resources read from the source tree.
engine::EngineOptions GameOptions() {
  engine::EngineOptions options;
  options.resources_folder = BOMSEL_CONTENT_DIR;
  return options;
}

bool InMainMenu() {
  return Kelvo::SceneLoader::GetCurrentScene() == Kelvo::Scenes::MainMenu;
}

// Frames from the boot until the main menu is the current scene.
int64_t BootToMainMenu(app::Game& game) {
  game.Boot();
  int64_t frames = 0;
  while (!InMainMenu()) {
    game.engine().Tick(kFrame);
    ++frames;
  }
  return frames;
}

void BM_BootToMainMenu(benchmark::State& state) {
  int64_t frames = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    {
      app::Game game(GameOptions());
      bench::AskNoServer();
      frames = BootToMainMenu(game);
    }
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
  }
  state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_BootToMainMenu)->UseManualTime()->Unit(benchmark::kMicrosecond);

int64_t FramesOfABoot() {
  static const int64_t frames = [] {
    app::Game game(GameOptions());
    bench::AskNoServer();
    return BootToMainMenu(game);
  }();
  return frames;
}

// The floor: an engine with one empty scene, made, booted and run for as many frames.
void BM_BootOfAnEmptyEngine(benchmark::State& state) {
  const int64_t frames = FramesOfABoot();
  for (auto _ : state) {
    engine::Engine engine;
    engine.scenes().Register("Empty", 0, nullptr);
    engine.Boot("Empty");
    for (int64_t i = 0; i < frames; ++i)
      engine.Tick(kFrame);
  }
  state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_BootOfAnEmptyEngine)->Unit(benchmark::kMicrosecond);

// Boots `game` to the main menu and lets its fade in and its own start end; with the mouse
// resting over the menu, each frame after routes it and looks for what is under it.
void SettleInMainMenu(app::Game& game, bool mouse_resting) {
  bench::AskNoServer();
  BootToMainMenu(game);
  game.engine().RunFor(5, kFrame);
  if (mouse_resting) {
    game.engine().input().PointerMove(engine::Input::kMousePointer, {5, 5});
    game.engine().RunFor(1, kFrame);
  }
}

// Runs idle frames, reporting the heap allocations of each; gives the frame's time.
bench::Times TimeIdleFrames(benchmark::State& state, engine::Engine& engine) {
  const int64_t before = bench::Allocations();
  const bench::CpuClock clock;
  for (auto _ : state)
    engine.Tick(kFrame);
  bench::ReportAllocations(state, before, "allocations_per_frame");
  return clock.Report(state);
}

void BM_IdleMainMenuFrame(benchmark::State& state) {
  app::Game game(GameOptions());
  SettleInMainMenu(game, false);
  TimeIdleFrames(state, game.engine());
}
BENCHMARK(BM_IdleMainMenuFrame);

void BM_IdleMainMenuFrameWithMouse(benchmark::State& state) {
  app::Game game(GameOptions());
  SettleInMainMenu(game, true);
  TimeIdleFrames(state, game.engine());
}
BENCHMARK(BM_IdleMainMenuFrameWithMouse);

// The floor of the table's row, kept as the least of the library's runs.
void BM_IdleEmptyEngineFrame(benchmark::State& state) {
  engine::Engine engine;
  engine.scenes().Register("Empty", 0, nullptr);
  engine.Boot("Empty");
  engine.RunFor(1, kFrame);
  bench::Keep("empty_engine", TimeIdleFrames(state, engine));
}
BENCHMARK(BM_IdleEmptyEngineFrame);

// The goal's figure is measured apart from the library's runs, which time the two frames one after
// the other: a slow spell of a shared machine between them decided the ratio either way. Here each
// round boots a game of each kind afresh and times the same count of their idle frames side by
// side, the order changing every round, and the figure is the median of the rounds' ratios: a
// spell slows both of a round alike.
constexpr int kRounds = 41;
constexpr int kRoundFrames = 20000;

// Nanoseconds of the calling thread's CPU an idle main-menu frame, in a game booted for it.
double IdleFrameNs(bool mouse_resting) {
  app::Game game(GameOptions());
  SettleInMainMenu(game, mouse_resting);
  const bench::CpuClock clock;
  for (int frame = 0; frame < kRoundFrames; ++frame)
    game.engine().Tick(kFrame);
  return clock.Elapsed(kRoundFrames).thread_cpu_ms * 1e6;
}

std::vector<bench::Row> Table() {
  constexpr double kMostRatio = 1.2;
  std::vector<double> idle, mouse, ratios;
  for (int round = 0; round < kRounds; ++round) {
    const bool mouse_first = round % 2 == 1;
    const double first = IdleFrameNs(mouse_first);
    const double second = IdleFrameNs(!mouse_first);
    idle.push_back(mouse_first ? second : first);
    mouse.push_back(mouse_first ? first : second);
    ratios.push_back(mouse.back() / idle.back());
  }
  const double ratio = bench::Median(ratios);
  std::string floor = bench::Ns(bench::Median(idle)) + " without the mouse";
  if (const auto empty = bench::KeptTimes("empty_engine"))
    floor += " (an empty engine's frame: " + bench::Ns(empty->thread_cpu_ms * 1e6) + ")";
  return {
      {"an idle main-menu frame with the mouse resting over the menu at most 1.2 × the same "
       "frame without it (`menu_bench`, CPU, the median of " +
           std::to_string(kRounds) + " side-by-side rounds of " + bench::Whole(kRoundFrames) +
           " frames)",
       bench::Ns(bench::Median(mouse)) + ", " + bench::Ratio(ratio), floor,
       bench::Met(ratio <= kMostRatio)}};
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunThenPrintTable(argc, argv, Table);
}
