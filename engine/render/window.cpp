#include "engine/render/window.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/device.h"
#include "engine/log.h"
#include "engine/render/painter.h"
#include "engine/render/window_input.h"

namespace engine {
namespace {

// The largest size of the screen's shape that fits nine tenths of the desktop, never larger
// than the screen itself.
SDL_Point FittingSize(int width, int height) {
  SDL_Rect desktop{0, 0, width, height};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
    return {width, height};
  const double scale = std::min({1.0, 0.9 * desktop.w / width, 0.9 * desktop.h / height});
  return {std::max(1, static_cast<int>(width * scale)),
          std::max(1, static_cast<int>(height * scale))};
}

}  // namespace

struct Window::Impl {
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
      SDL_DestroyTexture(shown);
    if (renderer)
      SDL_DestroyRenderer(renderer);
    if (window)
      SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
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
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("Window: no display to open a window on: ") + SDL_GetError());
    return nullptr;
  }
  // Without a display SDL falls back to drivers that show nothing; a window nobody can see is
  // refused, unless SDL_VIDEODRIVER asked for such a driver by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && (!asked || driver != asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Log::Error(
        "Window: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY "
        "names one); run without --window, or under a virtual display such as xvfb-run");
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->options = std::move(options);
  const SDL_Point size = FittingSize(Screen::width(), Screen::height());
  impl->window = SDL_CreateWindow(impl->options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, size.x, size.y, SDL_WINDOW_RESIZABLE);
  if (impl->window)
    impl->renderer = SDL_CreateRenderer(impl->window, -1, 0);
  if (!impl->renderer) {
    Log::Error(std::string("Window: cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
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
  DrawList& frame = w.frame;
  CollectDrawList(frame);
  if (frame.width <= 0 || frame.height <= 0)
    return;
  if (frame.width != w.pixels.width || frame.height != w.pixels.height) {
    // The screen's size changed (or this is the first frame): a texture of the new size.
    if (w.shown)
      SDL_DestroyTexture(w.shown);
    w.shown = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                frame.width, frame.height);
    SDL_RenderSetLogicalSize(w.renderer, frame.width, frame.height);
  }
  w.painter->Paint(frame, w.pixels);
  SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
  SDL_RenderClear(w.renderer);
  if (w.shown) {
    SDL_UpdateTexture(w.shown, nullptr, w.pixels.words.data(),
                      frame.width * static_cast<int>(sizeof(uint32_t)));
    SDL_RenderCopy(w.renderer, w.shown, nullptr, nullptr);
  }
  SDL_RenderPresent(w.renderer);
  bool closed = false;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    closed =
        w.input.Take(event, Input::Current(), frame.width, frame.height) == WindowInput::Closed ||
        closed;
  }
  if (closed && onClose)
    onClose();
  w.Pace();
}

}  // namespace engine
