// A whole level played headless: level 1 from its first frame (the plane's scene opened from the
// main menu) to its photo and the main menu again, in wall time against the game time it
// covers. The counter "times_real_time" is game seconds played per wall second (the goal is at
// least 1,000).
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/game.h"
#include "engine/time.h"
#include "framework/game/scene_loader.h"

namespace {

constexpr double kFrame = 1.0 / 60;

engine::EngineOptions GameOptions() {
  engine::EngineOptions options;
  options.resources_folder = BOMSEL_CONTENT_DIR;
  options.random_seed = 1;
  return options;
}

bool In(Kelvo::Scenes scene) {
  return Kelvo::SceneLoader::GetCurrentScene() == scene && !Kelvo::SceneLoader::IsLoadingLevel();
}

void RunUntil(engine::Engine& engine, Kelvo::Scenes scene) {
  while (!In(scene))
    engine.Tick(kFrame);
}

void BM_LevelOneFromItsFirstFrameToItsPhoto(benchmark::State& state) {
  double game_seconds = 0;
  double wall_seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    app::Game game(GameOptions());
    engine::Engine& engine = game.engine();
    game.Boot();
    RunUntil(engine, Kelvo::Scenes::MainMenu);
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    const double start = engine::Time::time();
    Kelvo::SceneLoader::SwitchToScene(Kelvo::Scenes::Scene1,
                                      Kelvo::SceneManagement::TransitionMethod::Default, -1,
                                      engine::LoadSceneMode::Single);
    RunUntil(engine, Kelvo::Scenes::MainMenu);
    game_seconds = engine::Time::time() - start;
    if (engine.preferences().GetInt("Scene2", 0) != 1) {
      state.SkipWithError("level 1 ended without its photo");
      break;
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    wall_seconds += wall;
    state.PauseTiming();
    game.Quit();
    state.ResumeTiming();
  }
  state.counters["game_seconds"] = game_seconds;
  state.counters["times_real_time"] =
      wall_seconds > 0 ? game_seconds * static_cast<double>(state.iterations()) / wall_seconds : 0;
}
BENCHMARK(BM_LevelOneFromItsFirstFrameToItsPhoto)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
