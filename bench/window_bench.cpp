// A windowed frame on a virtual display: the main menu (and a busy story screen) read and drawn
// into a 1920 x 1080 window as the game shows it each frame, against the floor of SDL's own
// software renderer drawing the same frame's boxes, labels, texts and pictures into a window of
// the same size (the goal: the game's frame at most 1.2 times the floor). Both read the frame's
// draw list each frame. Without a display the program runs itself again under xvfb-run, on a
// screen large enough that neither window is scaled.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "bench/support/figures.h"
#include "bench/support/main_menu_screens.h"
#include "engine/device.h"
#include "engine/objects/game_object.h"
#include "engine/render/draw_list.h"
#include "engine/render/surface.h"
#include "engine/render/window.h"

namespace {

using bench::BuildBusyScreen;
using bench::MainMenu;

constexpr int kFrames = 40;  // frames in each of a benchmark's five runs
constexpr int kAttempts = 5, kAttemptPauseMs = 200;

// The game's own window, showing each frame at once (no pacing to a sixtieth of a second).
void DrawGameFrames(benchmark::State& state, const char* name) {
  engine::WindowOptions options;
  options.frames_per_second = 0;
  // A loaded machine's display server now and then refuses a window for a moment.
  std::unique_ptr<engine::Window> window;
  for (int attempt = 0; attempt < kAttempts && !window; ++attempt) {
    if (attempt > 0)
      SDL_Delay(kAttemptPauseMs);
    window = engine::Window::Open(options);
  }
  if (!window) {
    state.SkipWithError("no window could be opened");
    return;
  }
  window->DrawFrame();  // the texture made and the texts set, as a window's first frame does
  const int64_t before = bench::Allocations();
  const bench::CpuClock clock;
  bench::Runs runs(state);
  for (auto _ : state) {
    window->DrawFrame();
    runs.Count();
  }
  bench::ReportAllocations(state, before, "allocations_per_frame");
  clock.Report(state);
  bench::KeepLeastRun(state, name, runs);
}

// The floor: SDL's software renderer in a window of the same size, drawing the draw list's items
// with SDL's own calls. Texts and labels are set by SDL_ttf once and kept as textures, pictures
// are made into textures once and tinted, as a program drawing with SDL would keep them; a
// sprite's render-target mask is not cut out (the frames measured have none).
class SdlSoftwareFrame {
 public:
  SdlSoftwareFrame() {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    TTF_Init();
    window_ = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               engine::Screen::width(), engine::Screen::height(), 0);
    if (window_)
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_) {
      SDL_RenderSetLogicalSize(renderer_, engine::Screen::width(), engine::Screen::height());
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
  }
  ~SdlSoftwareFrame() {
    for (auto& [key, texture] : texts_)
      SDL_DestroyTexture(texture.texture);
    for (auto& [picture, texture] : pictures_)
      SDL_DestroyTexture(texture);
    for (auto& [size, font] : fonts_)
      TTF_CloseFont(font);
    if (renderer_)
      SDL_DestroyRenderer(renderer_);
    if (window_)
      SDL_DestroyWindow(window_);
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  bool ready() const { return renderer_ != nullptr; }

  void Draw(const engine::DrawList& list) {
    height_ = list.height;
    SDL_SetRenderDrawColor(renderer_, list.background.r, list.background.g, list.background.b, 255);
    SDL_RenderClear(renderer_);
    for (const engine::DrawItem& item : list.items) {
      if (item.clipped) {
        const SDL_Rect clip = ToSdl(item.clip);
        SDL_RenderSetClipRect(renderer_, &clip);
      }
      const SDL_Rect area = ToSdl(item.rect);
      if (item.kind == engine::DrawItem::Kind::Text) {
        DrawText(item.text, item.font_size, item.color, area, true);
      } else if (item.picture) {
        SDL_Texture* picture = PictureTexture(*item.picture);
        SDL_SetTextureColorMod(picture, item.color.r, item.color.g, item.color.b);
        SDL_SetTextureAlphaMod(picture, item.color.a);
        SDL_RenderCopy(renderer_, picture, nullptr, &area);
      } else {
        SDL_SetRenderDrawColor(renderer_, item.color.r, item.color.g, item.color.b, item.color.a);
        SDL_RenderFillRect(renderer_, &area);
        if (!item.text.empty())
          DrawText(item.text, 14, {0, 0, 0, item.color.a}, area, false);
      }
      if (item.clipped)
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    SDL_RenderPresent(renderer_);
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
  }

 private:
  struct Text {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };

  SDL_Rect ToSdl(engine::Rect r) const {
    return {static_cast<int>(r.x), static_cast<int>(height_ - r.y - r.height),
            static_cast<int>(r.width), static_cast<int>(r.height)};
  }

  // A text in the middle of its rectangle, a label in its upper-left corner.
  void DrawText(const std::string& text, int size, engine::Color32 color, const SDL_Rect& area,
                bool centred) {
    const Text& set = TextTexture(text, size);
    if (!set.texture)
      return;
    SDL_SetTextureColorMod(set.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(set.texture, color.a);
    SDL_Rect to{area.x, area.y, set.width, set.height};
    if (centred) {
      to.x += (area.w - set.width) / 2;
      to.y += (area.h - set.height) / 2;
    }
    SDL_RenderCopy(renderer_, set.texture, nullptr, &to);
  }

  const Text& TextTexture(const std::string& text, int size) {
    auto [it, is_new] = texts_.try_emplace(std::to_string(size) + ":" + text);
    if (!is_new)
      return it->second;
    TTF_Font*& font = fonts_[size];
    if (!font)
      font = TTF_OpenFont(engine::kDefaultFontFile, size);
    if (!font)
      return it->second;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255});
    if (!surface)
      return it->second;
    it->second = {SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    return it->second;
  }

  SDL_Texture* PictureTexture(const engine::Picture& picture) {
    SDL_Texture*& texture = pictures_[&picture];
    if (!texture) {
      texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                  picture.width, picture.height);
      SDL_UpdateTexture(texture, nullptr, picture.pixels.data(), picture.width * 4);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  int height_ = 0;
  std::map<int, TTF_Font*> fonts_;
  std::map<std::string, Text> texts_;
  std::map<const engine::Picture*, SDL_Texture*> pictures_;
};

void DrawSdlFrames(benchmark::State& state, const char* name) {
  std::unique_ptr<SdlSoftwareFrame> opened;
  for (int attempt = 0; attempt < kAttempts && !(opened && opened->ready()); ++attempt) {
    if (attempt > 0) {
      opened.reset();
      SDL_Delay(kAttemptPauseMs);
    }
    opened = std::make_unique<SdlSoftwareFrame>();
  }
  if (!opened->ready()) {
    state.SkipWithError("no software renderer could be opened");
    return;
  }
  SdlSoftwareFrame& floor = *opened;
  floor.Draw(engine::CollectDrawList());
  const int64_t before = bench::Allocations();
  const bench::CpuClock clock;
  bench::Runs runs(state);
  for (auto _ : state) {
    floor.Draw(engine::CollectDrawList());
    runs.Count();
  }
  bench::ReportAllocations(state, before, "allocations_per_frame");
  clock.Report(state);
  bench::KeepLeastRun(state, name, runs);
}

// Five runs of 40 frames in one run of the library's (bench/support/figures.h); the library's CPU
// column counts every thread, the display driver's as well.
void BM_WindowMainMenu(benchmark::State& state) {
  MainMenu menu;
  DrawGameFrames(state, "window/main_menu");
}
BENCHMARK(BM_WindowMainMenu)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Apply(bench::FiveRuns<kFrames>);

void BM_SdlSoftwareMainMenu(benchmark::State& state) {
  MainMenu menu;
  DrawSdlFrames(state, "sdl/main_menu");
}
BENCHMARK(BM_SdlSoftwareMainMenu)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Apply(bench::FiveRuns<kFrames>);

void BM_WindowBusyScreen(benchmark::State& state) {
  MainMenu menu;
  BuildBusyScreen();
  state.counters["items"] = static_cast<double>(engine::CollectDrawList().items.size());
  DrawGameFrames(state, "window/busy_screen");
}
BENCHMARK(BM_WindowBusyScreen)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Apply(bench::FiveRuns<kFrames>);

void BM_SdlSoftwareBusyScreen(benchmark::State& state) {
  MainMenu menu;
  BuildBusyScreen();
  state.counters["items"] = static_cast<double>(engine::CollectDrawList().items.size());
  DrawSdlFrames(state, "sdl/busy_screen");
}
BENCHMARK(BM_SdlSoftwareBusyScreen)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Apply(bench::FiveRuns<kFrames>);

// The goal, in wall time (the frame is not shown until the display server has it): the game's
// frame at most 1.2 times the floor's; CPU over every thread beside it.
std::vector<bench::Row> Table() {
  constexpr double kMostRatio = 1.2;
  std::vector<bench::Row> rows;
  const auto cpu = [](const bench::Times& t) {
    return bench::Ms(t.process_cpu_ms) + " CPU over all threads (" + bench::Ms(t.thread_cpu_ms) +
           " on the calling thread)";
  };
  const std::pair<const char*, const char*> screens[] = {
      {"main_menu", "the main menu"},
      {"busy_screen", "the busy screen"},
  };
  for (const auto& [name, screen] : screens) {
    const auto game = bench::KeptTimes(std::string("window/") + name);
    const auto sdl = bench::KeptTimes(std::string("sdl/") + name);
    if (!game || !sdl)
      continue;
    const double ratio = game->wall_ms / sdl->wall_ms;
    rows.push_back({std::string("a windowed frame of ") + screen +
                        " under Xvfb at most 1.2 × SDL's own software renderer drawing it, wall "
                        "time (`window_bench`)",
                    bench::Ms(game->wall_ms) + " wall, " + bench::Ratio(ratio) + "; " + cpu(*game),
                    bench::Ms(sdl->wall_ms) + " wall; " + cpu(*sdl),
                    bench::Met(ratio <= kMostRatio)});
  }
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  // No display: the same program again on a virtual one, large enough for a 1920 x 1080 window.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
      !std::getenv("BOMSEL_WINDOW_BENCH_VIRTUAL")) {
    setenv("BOMSEL_WINDOW_BENCH_VIRTUAL", "1", 1);
    std::vector<char*> args{const_cast<char*>("xvfb-run"), const_cast<char*>("-a"),
                            const_cast<char*>("-s"), const_cast<char*>("-screen 0 2400x1400x24")};
    // This program by its own path, however it was started.
    std::string self = argv[0];
    if (char* real = realpath("/proc/self/exe", nullptr)) {
      self = real;
      std::free(real);
    }
    args.push_back(self.data());
    for (int i = 1; i < argc; ++i)
      args.push_back(argv[i]);
    args.push_back(nullptr);
    execvp("xvfb-run", args.data());
    perror("xvfb-run");
    return 2;
  }
  return bench::RunThenPrintTable(argc, argv, Table);
}
