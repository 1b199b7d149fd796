// The game in a window on the desktop: each frame is painted into it at the screen's size
// (Screen::width() by Screen::height(), 1920 x 1080 unless set), scaled to fit the desktop with
// its shape kept, and shown for a sixtieth of a second, so the game runs in real time. A late
// frame's time is made up by the frames after it, which follow at once, and a frame that begins
// behind its time is not painted (never more than three in a row), so a busy machine keeps the
// game, and its sound, at the pace of real time.
//
// In each frame's drawing phase the window also takes its events: the mouse and touches become
// the engine's pointers, the keyboard its keys (the next frame's input phase sees them), and
// closing the window calls `onClose`, which the game points at its quit path.
//
//   auto window = engine::Window::Open();
//   if (!window) return 2;   // no display (logged)
//   window->onClose = [&] { engine.RequestQuit(); };
//   engine.drawTargets().Open(*window);
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/draw_targets.h"
#include "engine/render/surface.h"

namespace engine {

struct WindowOptions {
  std::string title = "Bomsel";
  // How many frames a second are shown at most; 0 shows each as soon as it is drawn.
  int frames_per_second = 60;
  std::filesystem::path font_file = kDefaultFontFile;
};

class Window : public DrawTarget {
 public:
  // A new window; null, with the reason logged, when no display can show one (SDL's drivers
  // that show nothing count as no display, unless SDL_VIDEODRIVER names them).
  static std::unique_ptr<Window> Open(WindowOptions options = {});
  ~Window() override;

  std::function<void()> onClose;

  void DrawFrame() override;

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
