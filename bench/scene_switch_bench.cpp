// One full scene switch in virtual time: fade out, offer walk, load, fade in, from the request
// until the screen is clear again. Reports the frames a switch takes beside its wall time.
#include <benchmark/benchmark.h>

#include "app/game.h"
#include "bench/support/no_servers.h"
#include "framework/game/scene_loader.h"
#include "framework/scene_management/service_fade.h"

namespace {

constexpr double kFrame = 1.0 / 60;

void BM_SceneSwitch(benchmark::State& state) {
  engine::EngineOptions options;
  options.resources_folder = BOMSEL_CONTENT_DIR;
  app::Game game(options);
  bench::AskNoServer();
  game.Boot();
  engine::Engine& engine = game.engine();
  // The boot's own switch to the main menu comes first.
  while (Kelvo::SceneLoader::GetCurrentScene() != Kelvo::Scenes::MainMenu)
    engine.Tick(kFrame);
  int64_t frames = 0;
  bool to_level = true;
  for (auto _ : state) {
    const Kelvo::Scenes target = to_level ? Kelvo::Scenes::Scene3 : Kelvo::Scenes::MainMenu;
    Kelvo::SceneLoader::SwitchToScene(target, Kelvo::SceneManagement::TransitionMethod::Default, -1,
                                      engine::LoadSceneMode::Single);
    do {
      engine.Tick(kFrame);
      ++frames;
    } while (Kelvo::SceneManagement::SceneLoaderBase::IsLoadingLevel() ||
             Kelvo::ServiceFade::alpha() > 0);
    to_level = !to_level;
  }
  state.counters["frames_per_switch"] =
      benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SceneSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
