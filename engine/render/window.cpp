#include "engine/render/window.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/device.h"
#include "engine/log.h"
#include "engine/render/painter.h"
#include "engine/render/sdl_library.h"
#include "engine/render/window_input.h"

namespace engine {
namespace {

// The largest size of the screen's shape that fits nine tenths of the desktop, never larger
// than the screen itself.
SDL_Point FittingSize(const SdlLibrary& sdl, int width, int height) {
  SDL_Rect desktop{0, 0, width, height};
  if (sdl.GetDisplayUsableBounds(0, &desktop) != 0)
    return {width, height};
  const double scale = std::min({1.0, 0.9 * desktop.w / width, 0.9 * desktop.h / height});
  return {std::max(1, static_cast<int>(width * scale)),
          std::max(1, static_cast<int>(height * scale))};
}

}  // namespace

struct Window::Impl {
  explicit Impl(const SdlLibrary& sdl) : sdl(sdl) {}
  const SdlLibrary& sdl;
  WindowOptions options;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  // The painted frame, and the texture that shows it scaled to the window.
  std::unique_ptr<Painter> painter;
  DrawList frame;  // refilled each frame, so that a steady frame allocates nothing
  Pixels pixels;
  SDL_Texture* shown = nullptr;
  WindowInput input;
  std::chrono::steady_clock::time_point next_frame;

  ~Impl() {
    painter.reset();
    if (shown)
      sdl.DestroyTexture(shown);
    if (renderer)
      sdl.DestroyRenderer(renderer);
    if (window)
      sdl.DestroyWindow(window);
    sdl.QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Waits until this frame's sixtieth of a second is over; a late frame starts the count anew.
  void Pace() {
    if (options.frames_per_second <= 0)
      return;
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::nanoseconds(1'000'000'000 / options.frames_per_second);
    next_frame += period;
    if (const auto now = Clock::now(); now > next_frame)
      next_frame = now;  // late: go on at once, counting from now
    std::this_thread::sleep_until(next_frame);
  }
};

std::unique_ptr<Window> Window::Open(WindowOptions options) {
  const Result<SdlLibrary>& loaded = LoadSdl();
  if (!loaded) {
    Log::Error("Window: " + loaded.error().message + "; no window can be opened");
    return nullptr;
  }
  const SdlLibrary& sdl = *loaded;
  if (sdl.InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("Window: no display to open a window on: ") + sdl.GetError());
    return nullptr;
  }
  // Without a display SDL falls back to drivers that show nothing; a window nobody can see is
  // refused, unless SDL_VIDEODRIVER asked for such a driver by name.
  const char* current = sdl.GetCurrentVideoDriver();
  const std::string driver = current ? current : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && (!asked || driver != asked)) {
    sdl.QuitSubSystem(SDL_INIT_VIDEO);
    Log::Error(
        "Window: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY "
        "names one); run without --window, or under a virtual display such as xvfb-run");
    return nullptr;
  }
  auto impl = std::make_unique<Impl>(sdl);
  impl->options = std::move(options);
  const SDL_Point size = FittingSize(sdl, Screen::width(), Screen::height());
  impl->window = sdl.CreateWindow(impl->options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, size.x, size.y, SDL_WINDOW_RESIZABLE);
  if (impl->window)
    impl->renderer = sdl.CreateRenderer(impl->window, -1, 0);
  if (!impl->renderer) {
    Log::Error(std::string("Window: cannot open a window: ") + sdl.GetError());
    return nullptr;
  }
  sdl.SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  impl->painter = std::make_unique<Painter>(impl->options.font_file);
  impl->next_frame = std::chrono::steady_clock::now();
  Log::Info("Window: " + std::to_string(size.x) + " x " + std::to_string(size.y) +
            " showing a screen of " + std::to_string(Screen::width()) + " x " +
            std::to_string(Screen::height()));
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Window::~Window() = default;

void Window::DrawFrame() {
  Impl& w = *impl_;
  const SdlLibrary& sdl = w.sdl;
  DrawList& frame = w.frame;
  CollectDrawList(frame);
  if (frame.width <= 0 || frame.height <= 0)
    return;
  if (frame.width != w.pixels.width || frame.height != w.pixels.height) {
    // The screen's size changed (or this is the first frame): a texture of the new size.
    if (w.shown)
      sdl.DestroyTexture(w.shown);
    w.shown = sdl.CreateTexture(w.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                frame.width, frame.height);
    sdl.RenderSetLogicalSize(w.renderer, frame.width, frame.height);
  }
  w.painter->Paint(frame, w.pixels);
  sdl.SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
  sdl.RenderClear(w.renderer);
  if (w.shown) {
    sdl.UpdateTexture(w.shown, nullptr, w.pixels.words.data(),
                      frame.width * static_cast<int>(sizeof(uint32_t)));
    sdl.RenderCopy(w.renderer, w.shown, nullptr, nullptr);
  }
  sdl.RenderPresent(w.renderer);
  bool closed = false;
  for (SDL_Event event; sdl.PollEvent(&event);) {
    closed =
        w.input.Take(event, Input::Current(), frame.width, frame.height) == WindowInput::Closed ||
        closed;
  }
  if (closed && onClose)
    onClose();
  w.Pace();
}

}  // namespace engine
