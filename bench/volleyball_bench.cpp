// A whole volleyball match played headless at 60 frames a second: the scene opens, the clouds
// and the countdown run, and a quick child taps every family member five times a second until a
// side has five points. Reports the match's game time against its wall time (goal: 1,000 times
// faster than real time).
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/game.h"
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

void BM_VolleyballMatch(benchmark::State& state) {
  engine::EngineOptions options;
  options.resources_folder = BOMSEL_CONTENT_DIR;
  options.random_seed = 4;
  app::Game game(options);
  game.Boot();
  engine::Engine& engine = game.engine();
  double game_seconds = 0;
  double wall_seconds = 0;
  for (auto _ : state) {
    engine.scenes().RequestLoad(kMatchPosition);
    engine.Tick(kFrame);
    const auto begun = std::chrono::steady_clock::now();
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
  }
  state.counters["game_seconds_per_match"] =
      benchmark::Counter(game_seconds / static_cast<double>(state.iterations()));
  state.counters["times_real_time"] = benchmark::Counter(game_seconds / wall_seconds);
}
BENCHMARK(BM_VolleyballMatch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
