// Drawing one frame off-screen at 1920 x 1080: the main menu as the game shows it, a busy
// story screen (200 named sprites, 20 texts, a half-dark cover), and a story frame drawn from
// pictures (a whole-screen background, 60 figures with partly clear pictures, tinted or fading,
// 20 texts), against the floor of clearing the same surface to the same colour.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "bench/support/figures.h"
#include "bench/support/main_menu_screens.h"
#include "engine/camera.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/io/texture.h"
#include "engine/objects/game_object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/objects/text_mesh.h"
#include "engine/render/draw_list.h"
#include "engine/render/screenshot.h"
#include "engine/render/surface.h"
#include "engine/ui/canvas.h"

namespace {

constexpr double kFrame = 1.0 / 60;

using bench::BuildBusyScreen;
using bench::MainMenu;

// The game's resources with a folder of pictures beside them: each entry of the packaged folder
// linked, and Pictures/ made here, so the pictures are read from PNG files as the game's are.
class ResourcesWithPictures {
 public:
  ResourcesWithPictures()
      : folder_(std::filesystem::temp_directory_path() /
                ("bomsel_render_bench_pictures_" + std::to_string(getpid()))) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "Pictures");
    for (const auto& entry : std::filesystem::directory_iterator(BOMSEL_CONTENT_DIR))
      std::filesystem::create_symlink(entry.path(), folder_ / entry.path().filename());
    Write("background", 960, 540, [](int x, int y) {
      return engine::Color32{static_cast<uint8_t>(x / 4), static_cast<uint8_t>(y / 3), 180, 255};
    });
    // A round figure as cartoon artwork is drawn: flat colour, clear outside its circle, an
    // edge of two pixels smoothed.
    Write("figure", 256, 256, [](int x, int y) {
      const int dx = x - 128, dy = y - 128, d2 = dx * dx + dy * dy;
      const auto alpha = static_cast<uint8_t>(d2 < 126 * 126 ? 255 : d2 < 128 * 128 ? 128 : 0);
      return engine::Color32{static_cast<uint8_t>(x), 120, static_cast<uint8_t>(y), alpha};
    });
    // A glow: soft all over, strongest in the middle.
    Write("glow", 128, 128, [](int x, int y) {
      const int dx = x - 64, dy = y - 64, d2 = dx * dx + dy * dy;
      return engine::Color32{255, 255, 160, static_cast<uint8_t>(std::max(0, 255 - d2 / 16))};
    });
  }
  ~ResourcesWithPictures() { std::filesystem::remove_all(folder_); }
  engine::EngineOptions Options() const {
    engine::EngineOptions options;
    options.resources_folder = folder_;
    return options;
  }

 private:
  template <class Pixel>
  void Write(const std::string& name, int width, int height, Pixel pixel) {
    engine::Texture2D picture(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x)
        picture.SetPixel(x, y, pixel(x, y));
    }
    std::ofstream(folder_ / "Pictures" / (name + ".png"), std::ios::binary)
        << picture.EncodeToPNG();
  }
  std::filesystem::path folder_;
};

// A story frame from pictures: the background over the whole screen, 60 figures in two
// layers (every third tinted, every fifth half faded), 10 glows under figures, 20 world texts
// and a user-interface title.
void BuildPictureFrame() {
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->tag = "MainCamera";
  eye->transform().localPosition = {0, 0, -10};
  eye->AddComponent<engine::Camera>()->backgroundColor = {0.5f, 0.7f, 0.9f, 1};
  auto* back = engine::GameObject::Create("Back")->AddComponent<engine::SpriteRenderer>();
  back->size = {17.8f, 10};
  back->sprite = "background";
  back->sortingLayerName = "Background";
  for (int i = 0; i < 60; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Figure_" + std::to_string(i));
    go->transform().localPosition = {static_cast<float>(i % 12) * 1.4f - 7.7f,
                                     static_cast<float>(i / 12) * 1.8f - 3.6f, 0};
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->size = {1.6f, 1.6f};
    sprite->sprite = "figure";
    sprite->color = {1, i % 3 ? 1 : 0.6f, 1, i % 5 ? 1 : 0.5f};
    sprite->sortingLayerName = i % 3 == 0 ? "up1" : "Default";
    sprite->sortingOrder = i % 4;
  }
  for (int i = 0; i < 10; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Glow_" + std::to_string(i));
    go->transform().localPosition = {static_cast<float>(i) * 1.4f - 7.7f, -3.6f, 0};
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->size = {2, 2};
    sprite->sprite = "glow";
    sprite->color.a = 0.6f;
    sprite->sortingOrder = -1;
  }
  for (int i = 0; i < 20; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Text_" + std::to_string(i));
    go->transform().localPosition = {static_cast<float>(i) * 0.8f - 7.6f, 4, 0};
    go->AddComponent<engine::TextMesh>()->text = std::to_string(i * 7);
  }
  engine::GameObject* canvas = engine::GameObject::Create("Titles", engine::TransformKind::Rect);
  canvas->AddComponent<engine::Canvas>()->sortingOrder = 10;
  engine::GameObject* title = engine::GameObject::Create("Title", engine::TransformKind::Rect);
  title->transform().SetParent(&canvas->transform(), false);
  title->rectTransform()->sizeDelta = {900, 120};
  auto* says = title->AddComponent<engine::Text>();
  says->text = "The sand castle";
  says->fontSize = 72;
  says->alignment = engine::TextAnchor::MiddleCenter;
}

// Reads the frame and paints it, as a window does each frame.
void DrawFrames(benchmark::State& state, const char* name) {
  engine::Surface surface;
  engine::DrawList frame;  // kept and refilled, as a window keeps it
  engine::CollectDrawList(frame);
  surface.Paint(frame);  // texts set once, as a window's first frame does
  const int64_t before = bench::Allocations();
  const bench::CpuClock clock;
  bench::Runs runs(state);
  for (auto _ : state) {
    engine::CollectDrawList(frame);
    surface.Paint(frame);
    runs.Count();
  }
  bench::ReportAllocations(state, before, "allocations_per_frame");
  clock.Report(state);
  bench::KeepLeastRun(state, name, runs);
}

void BM_DrawMainMenu(benchmark::State& state) {
  MainMenu menu;
  DrawFrames(state, "main_menu");
}
BENCHMARK(BM_DrawMainMenu)->Unit(benchmark::kMillisecond)->Apply(bench::FiveRuns<200>);

void BM_DrawBusyScreen(benchmark::State& state) {
  MainMenu menu;
  BuildBusyScreen();
  state.counters["items"] = static_cast<double>(engine::CollectDrawList().items.size());
  DrawFrames(state, "busy_screen");
}
BENCHMARK(BM_DrawBusyScreen)->Unit(benchmark::kMillisecond)->Apply(bench::FiveRuns<200>);

// The goal: under 4 ms against BM_ClearSurface of the same run.
void BM_DrawStoryFrameWithPictures(benchmark::State& state) {
  ResourcesWithPictures resources;
  engine::Engine engine(resources.Options());
  engine.scenes().Register("Frame", 0, nullptr);
  engine.Boot("Frame");
  BuildPictureFrame();
  engine.Tick(kFrame);
  state.counters["items"] = static_cast<double>(engine::CollectDrawList().items.size());
  DrawFrames(state, "story_frame");
}
BENCHMARK(BM_DrawStoryFrameWithPictures)
    ->Unit(benchmark::kMillisecond)
    ->Apply(bench::FiveRuns<200>);

// A screenshot of the main menu as `screenshot FILE` takes one: painted on the surface kept for
// pictures, read back and written as a PNG file (the goal: under 30 ms of CPU at 1920 x 1080,
// counted over every thread of the process).
void BM_ScreenshotOfTheMainMenu(benchmark::State& state) {
  MainMenu menu;
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("bomsel_render_bench_" + std::to_string(getpid()) + ".png");
  const bench::CpuClock clock;
  bench::Runs runs(state);
  for (auto _ : state) {
    if (!engine::SaveScreenshot(file)) {
      state.SkipWithError("the screenshot was not written");
      break;
    }
    runs.Count();
  }
  clock.Report(state);
  bench::KeepLeastRun(state, "screenshot", runs);
  const auto bytes = static_cast<double>(std::filesystem::file_size(file));
  state.counters["png_bytes"] = bytes;
  bench::Keep("screenshot/png_bytes", bytes);
  std::filesystem::remove(file);
}
BENCHMARK(BM_ScreenshotOfTheMainMenu)->Unit(benchmark::kMillisecond)->Apply(bench::FiveRuns<30>);

// The screenshot's parts: the menu's frame painted by a fresh surface (as the first picture of a
// run is: the font opened and every text set), and its PNG encoding.
void BM_PaintOnAFreshSurface(benchmark::State& state) {
  MainMenu menu;
  const engine::DrawList frame = engine::CollectDrawList();
  const bench::CpuClock clock;
  bench::Runs runs(state);
  for (auto _ : state) {
    engine::Surface surface;
    surface.Paint(frame);
    benchmark::DoNotOptimize(surface);
    runs.Count();
  }
  clock.Report(state);
  bench::KeepLeastRun(state, "fresh_surface", runs);
}
BENCHMARK(BM_PaintOnAFreshSurface)->Unit(benchmark::kMillisecond)->Apply(bench::FiveRuns<10>);

void BM_EncodeTheMainMenuAsPNG(benchmark::State& state) {
  MainMenu menu;
  engine::Surface surface;
  surface.Paint(engine::CollectDrawList());
  const engine::Texture2D picture = surface.Read();
  const bench::CpuClock clock;
  bench::Runs runs(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(picture.EncodeToPNG());
    runs.Count();
  }
  clock.Report(state);
  bench::KeepLeastRun(state, "encode", runs);
}
BENCHMARK(BM_EncodeTheMainMenuAsPNG)->Unit(benchmark::kMillisecond)->Apply(bench::FiveRuns<30>);

// The floor: the same surface cleared to the menu's background, with nothing on it.
void BM_ClearSurface(benchmark::State& state) {
  MainMenu menu;
  engine::DrawList empty;
  empty.width = engine::Screen::width();
  empty.height = engine::Screen::height();
  empty.background = engine::CollectDrawList().background;
  engine::Surface surface;
  const bench::CpuClock clock;
  bench::Runs runs(state);
  for (auto _ : state) {
    surface.Paint(empty);
    runs.Count();
  }
  clock.Report(state);
  bench::KeepLeastRun(state, "clear", runs);
}
BENCHMARK(BM_ClearSurface)->Unit(benchmark::kMillisecond)->Apply(bench::FiveRuns<200>);

// Each figure the least of its five runs (bench/support/figures.h).
std::vector<bench::Row> Table() {
  using bench::Met;
  using bench::Ms;
  constexpr double kShotGoalMs = 30, kDrawGoalMs = 4;
  std::vector<bench::Row> rows;
  const auto cpu = [](const bench::Times& t) {
    return Ms(t.process_cpu_ms) + " CPU over all threads (" + Ms(t.thread_cpu_ms) +
           " on the calling thread), " + Ms(t.wall_ms) + " wall";
  };
  if (auto shot = bench::KeptTimes("screenshot")) {
    const double kb = bench::Kept("screenshot/png_bytes").value_or(0) / 1000;
    std::string figure = cpu(*shot) + ", " + std::to_string(static_cast<int>(kb)) + " KB";
    if (auto encode = bench::KeptTimes("encode"))
      figure += "; of it " + Ms(encode->process_cpu_ms) + " to encode the PNG";
    rows.push_back(
        {"a 1920 x 1080 screenshot of the main menu under 30 ms of CPU, over all "
         "threads (`render_bench`, BM_ScreenshotOfTheMainMenu)",
         figure, "the goal: " + Ms(kShotGoalMs), Met(shot->process_cpu_ms < kShotGoalMs)});
  }
  if (auto fresh = bench::KeptTimes("fresh_surface")) {
    rows.push_back(
        {"the first picture of a run: the main menu painted on a fresh surface, its "
         "font opened and texts set (`render_bench`, BM_PaintOnAFreshSurface)",
         cpu(*fresh),
         bench::KeptTimes("main_menu") ? Ms(bench::KeptTimes("main_menu")->process_cpu_ms) +
                                             " CPU on the kept surface (BM_DrawMainMenu)"
                                       : "",
         ""});
  }
  const auto clear = bench::KeptTimes("clear");
  const std::string floor = clear ? Ms(clear->process_cpu_ms) + " CPU to clear the surface" : "";
  const std::pair<const char*, const char*> draws[] = {
      {"main_menu", "drawing the main menu off-screen at 1920 x 1080 under 4 ms (BM_DrawMainMenu)"},
      {"busy_screen",
       "drawing a busy screen (200 named sprites, 20 world texts, a half-dark cover) under 4 ms "
       "(BM_DrawBusyScreen)"},
      {"story_frame",
       "drawing a story frame from pictures under 4 ms (BM_DrawStoryFrameWithPictures)"},
  };
  for (const auto& [name, goal] : draws) {
    if (auto draw = bench::KeptTimes(name))
      rows.push_back({goal, cpu(*draw), floor, Met(draw->process_cpu_ms < kDrawGoalMs)});
  }
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunThenPrintTable(argc, argv, Table);
}
