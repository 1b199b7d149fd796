// Whole levels played headless in virtual time, as their scripted runs play them: the hotel
// corridor and the third level, from the map's tap to the photo and back to the menu, a fresh
// game each time with the store on disk; the runs' screenshots are left out. The counter
// game_seconds_per_second is the game time played per second of wall time (the goal: at least
// 1,000). The floor is the same game booted and left standing on the main menu for as long as the
// corridor's run.
#include <benchmark/benchmark.h>

#include <string>

#include "app/game.h"
#include "app/script.h"
#include "bench/support/allocation_counter.h"
#include "bench/support/level_scripts.h"
#include "bench/support/no_servers.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace {

constexpr double kFrame = 1.0 / 60;

engine::EngineOptions Options() {
  return bench::StoreOnDisk("story_level_bench");
}

double GameSeconds(engine::Engine& engine) {
  return static_cast<double>(engine.clock().unscaled_time_us()) / 1e6;
}

void Report(benchmark::State& state, double game_seconds, int64_t allocations_before) {
  state.counters["game_seconds_per_second"] =
      benchmark::Counter(game_seconds, benchmark::Counter::kIsRate);
  bench::ReportAllocations(state, allocations_before, "allocations_per_frame",
                           static_cast<int64_t>(game_seconds / kFrame) / state.iterations());
}

void PlayLevel(benchmark::State& state, const std::string& script_name) {
  const auto script = bench::LoadScriptWithoutPictures(script_name);
  if (!script) {
    state.SkipWithError(("cannot read " + script_name).c_str());
    return;
  }
  double game_seconds = 0;
  const int64_t before = bench::Allocations();
  for (auto _ : state) {
    engine::LogCapture log;
    app::Game game(Options());
    bench::AskNoServer();
    game.Boot();
    const app::ScriptOutcome outcome = app::RunScript(*script, game.engine(), log, kFrame);
    game_seconds += GameSeconds(game.engine());
    game.Quit();
    if (outcome.failures > 0) {
      state.SkipWithError(outcome.messages.front().c_str());
      return;
    }
  }
  Report(state, game_seconds, before);
}

void BM_HotelCorridor(benchmark::State& state) {
  PlayLevel(state, "hotel_corridor.txt");
}
BENCHMARK(BM_HotelCorridor)->Unit(benchmark::kMillisecond);

void BM_ThirdLevel(benchmark::State& state) {
  PlayLevel(state, "level3.txt");
}
BENCHMARK(BM_ThirdLevel)->Unit(benchmark::kMillisecond);

// The floor: the game booted onto the main menu, standing there for the corridor's 73 s.
void BM_MenuStandingAsLong(benchmark::State& state) {
  constexpr double kSeconds = 73;
  double game_seconds = 0;
  const int64_t before = bench::Allocations();
  for (auto _ : state) {
    engine::LogCapture log;
    app::Game game(Options());
    bench::AskNoServer();
    game.Boot();
    while (GameSeconds(game.engine()) < kSeconds)
      game.engine().Tick(kFrame);
    game_seconds += GameSeconds(game.engine());
    game.Quit();
  }
  Report(state, game_seconds, before);
}
BENCHMARK(BM_MenuStandingAsLong)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
