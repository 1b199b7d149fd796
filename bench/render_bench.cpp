// Drawing one frame off-screen at 1920 x 1080: the main menu as the game shows it, and a busy
// story screen (200 named sprites, 20 texts, a half-dark cover), against the floor of clearing
// the same surface to the same colour.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/game.h"
#include "bench/support/allocation_counter.h"
#include "engine/camera.h"
#include "engine/device.h"
#include "engine/game_object.h"
#include "engine/render/draw_list.h"
#include "engine/render/screenshot.h"
#include "engine/render/surface.h"
#include "engine/sprite_renderer.h"
#include "engine/text_mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/game/scene_loader.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// A game that has booted into the main menu and finished fading it in.
engine::EngineOptions WithResources() {
  engine::EngineOptions options;
  options.resources_folder = BOMSEL_CONTENT_DIR;
  return options;
}

struct MainMenu {
  MainMenu() : game(WithResources()) {
    game.Boot();
    while (Kelvo::SceneLoader::GetCurrentScene() != Kelvo::Scenes::MainMenu)
      game.engine().Tick(kFrame);
    game.engine().RunFor(1);
  }
  app::Game game;
};

// A camera and the objects of a busy story screen, in the menu's scene.
void BuildBusyScreen() {
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->tag = "MainCamera";
  eye->transform().localPosition = {0, 0, -10};
  eye->AddComponent<engine::Camera>()->backgroundColor = {0.5f, 0.7f, 0.9f, 1};
  for (int i = 0; i < 200; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Sprite_" + std::to_string(i));
    go->transform().localPosition = {static_cast<float>(i % 20) - 9.5f,
                                     static_cast<float>(i / 20) - 4.5f, 0};
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->size = {1.5f, 1.5f};
    sprite->color = {static_cast<float>(i % 7) / 7, 0.5f, static_cast<float>(i % 3) / 3, 1};
    sprite->sortingLayerName = i % 2 ? "up1" : "Default";
    sprite->sortingOrder = i % 10;
  }
  for (int i = 0; i < 20; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Text_" + std::to_string(i));
    go->transform().localPosition = {static_cast<float>(i) - 9.5f, 0, 0};
    go->AddComponent<engine::TextMesh>()->text = std::to_string(i * 7);
  }
  engine::GameObject* cover = engine::GameObject::Create("Cover", engine::TransformKind::Rect);
  cover->AddComponent<engine::Canvas>()->sortingOrder = 10;
  cover->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  engine::GameObject* dark = engine::GameObject::Create("Dark", engine::TransformKind::Rect);
  dark->transform().SetParent(&cover->transform(), false);
  engine::RectTransform* rect = dark->rectTransform();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  dark->AddComponent<engine::Image>()->color = engine::Color::Black();
}

// Reads the frame and paints it, as a window does each frame.
void DrawFrames(benchmark::State& state) {
  engine::Surface surface;
  surface.Paint(engine::CollectDrawList());  // texts set once, as a window's first frame does
  const int64_t before = bench::Allocations();
  for (auto _ : state)
    surface.Paint(engine::CollectDrawList());
  bench::ReportAllocations(state, before, "allocations_per_frame");
}

void BM_DrawMainMenu(benchmark::State& state) {
  MainMenu menu;
  DrawFrames(state);
}
BENCHMARK(BM_DrawMainMenu)->Unit(benchmark::kMillisecond);

void BM_DrawBusyScreen(benchmark::State& state) {
  MainMenu menu;
  BuildBusyScreen();
  state.counters["items"] = static_cast<double>(engine::CollectDrawList().items.size());
  DrawFrames(state);
}
BENCHMARK(BM_DrawBusyScreen)->Unit(benchmark::kMillisecond);

// A screenshot of the main menu as `screenshot FILE` takes one: painted on a new surface, read
// back and written as a PNG file (the goal: under 30 ms at 1920 x 1080).
void BM_ScreenshotOfTheMainMenu(benchmark::State& state) {
  MainMenu menu;
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("bomsel_render_bench_" + std::to_string(getpid()) + ".png");
  for (auto _ : state) {
    if (!engine::SaveScreenshot(file)) {
      state.SkipWithError("the screenshot was not written");
      break;
    }
  }
  state.counters["png_bytes"] = static_cast<double>(std::filesystem::file_size(file));
  std::filesystem::remove(file);
}
BENCHMARK(BM_ScreenshotOfTheMainMenu)->Unit(benchmark::kMillisecond);

// The floor: the same surface cleared to the menu's background, with nothing on it.
void BM_ClearSurface(benchmark::State& state) {
  MainMenu menu;
  engine::DrawList empty;
  empty.width = engine::Screen::width();
  empty.height = engine::Screen::height();
  empty.background = engine::CollectDrawList().background;
  engine::Surface surface;
  for (auto _ : state)
    surface.Paint(empty);
}
BENCHMARK(BM_ClearSurface)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
