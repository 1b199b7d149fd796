// A whole volleyball match played headless at 60 frames a second: the scene opens, the clouds
// and the countdown run, and a quick child taps every family member five times a second until a
// side has five points. Reports the match's game time against its wall time (goal: 1,000 times
// faster than real time, in game seconds per second of the calling thread's CPU; its wall time
// beside it).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "app/game.h"
#include "bench/support/figures.h"
#include "bench/support/no_servers.h"
#include "engine/objects/scene.h"
#include "engine/time/time.h"
#include "volleyball/match/tamsis_family_member.h"
#include "volleyball/match/volleyball_controller.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kMatchPosition = 21;
constexpr double kLongestMatch = 3600;
// The child taps every family member five times a second, so every shot is caught.
constexpr int kFramesBetweenTaps = 12;
constexpr double kGoalTimesRealTime = 1000;

void BM_VolleyballMatch(benchmark::State& state) {
  engine::EngineOptions options;
  options.resources_folder = BOMSEL_CONTENT_DIR;
  options.random_seed = 4;
  app::Game game(options);
  bench::AskNoServer();
  game.Boot();
  engine::Engine& engine = game.engine();
  double game_seconds = 0;
  double wall_seconds = 0, cpu_seconds = 0;
  for (auto _ : state) {
    engine.scenes().RequestLoad(kMatchPosition);
    engine.Tick(kFrame);
    const auto begun = std::chrono::steady_clock::now();
    const bench::CpuClock clock;
    const double start = engine::Time::time();
    volleyball::VolleyballController* match = nullptr;
    int64_t frame = 0;
    do {
      if (frame++ % kFramesBetweenTaps == 0) {
        for (const auto& member : volleyball::TamsisFamilyMember::_familyMembers) {
          if (member)
            member->Select();
        }
      }
      engine.Tick(kFrame);
      match = volleyball::VolleyballController::Instance.get();
    } while (match && !match->Score->IsWin() && engine::Time::time() - start < kLongestMatch);
    game_seconds += engine::Time::time() - start;
    wall_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    cpu_seconds += clock.Elapsed(1).thread_cpu_ms / 1e3;
  }
  state.counters["game_seconds_per_match"] =
      benchmark::Counter(game_seconds / static_cast<double>(state.iterations()));
  state.counters["times_real_time"] = benchmark::Counter(game_seconds / wall_seconds);
  state.counters["times_real_time_cpu"] = benchmark::Counter(game_seconds / cpu_seconds);
  // The library runs the benchmark more than once to choose its count: its last run is the one
  // it reports.
  bench::Set("match/times_real_time_cpu", game_seconds / cpu_seconds);
  bench::Set("match/times_real_time", game_seconds / wall_seconds);
  bench::Set("match/game_seconds", game_seconds / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_VolleyballMatch)->Unit(benchmark::kMillisecond);

std::vector<bench::Row> Table() {
  const auto cpu = bench::Kept("match/times_real_time_cpu");
  const auto wall = bench::Kept("match/times_real_time");
  const auto game_seconds = bench::Kept("match/game_seconds");
  if (!cpu || !wall || !game_seconds)
    return {};
  using bench::Whole;
  return {
      {"a whole volleyball match at 60 frames a second, taps five times a second, at least "
       "1,000 × real time (`volleyball_bench`)",
       Whole(*cpu) + " × real time in the calling thread's CPU (" + Whole(*wall) +
           " × in wall time), " + Whole(*game_seconds) + " s of game time a match",
       "the goal: " + Whole(kGoalTimesRealTime) + " × real time",
       bench::Met(*cpu >= kGoalTimesRealTime)}};
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunThenPrintTable(argc, argv, Table);
}
