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

// How far behind its count of frames a window may fall and still make the time up.
constexpr std::chrono::milliseconds kMostBehind{250};
// How many frames behind their time may go unshown in a row; the next is shown all the same.
constexpr int kMostUnshown = 3;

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
  int unshown = 0;  // frames in a row not shown, being behind their time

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

  std::chrono::nanoseconds Period() const {
    return std::chrono::nanoseconds(1'000'000'000 / options.frames_per_second);
  }
  // Whether this frame begins more than a whole frame after its sixtieth of a second began.
  bool Behind() const {
    return options.frames_per_second > 0 &&
           std::chrono::steady_clock::now() > next_frame + Period();
  }

  // Waits until this frame's sixtieth of a second is over. What a late frame lost, the frames
  // after it make up by following at once, so that the game keeps the pace of real time (and
  // of its sound, which plays in real time); more than a quarter of a second behind, the count
  // starts anew from now.
  void Pace() {
    if (options.frames_per_second <= 0)
      return;
    next_frame += Period();
    if (const auto now = std::chrono::steady_clock::now(); now > next_frame + kMostBehind)
      next_frame = now;
    std::this_thread::sleep_until(next_frame);
  }

  // The window's events: the pointer's and the keys' for the next frame's input phase, placed
  // on a frame of `width` by `height`; whether the window was closed.
  bool TakeEvents(int width, int height) {
    bool closed = false;
    for (SDL_Event event; sdl.PollEvent(&event);) {
      closed = input.Take(event, Input::Current(), width, height) == WindowInput::Closed || closed;
    }
    return closed;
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
  // A frame that begins behind its time is not painted (but after kMostUnshown in a row), so
  // that a busy machine spends its time catching up with real time rather than painting.
  if (w.shown && w.unshown < kMostUnshown && w.Behind()) {
    ++w.unshown;
    if (w.TakeEvents(w.pixels.width, w.pixels.height) && onClose)
      onClose();
    w.Pace();
    return;
  }
  w.unshown = 0;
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
  if (w.TakeEvents(frame.width, frame.height) && onClose)
    onClose();
  w.Pace();
}

}  // namespace engine
