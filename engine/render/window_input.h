// Internal to engine/render: a window's events as the engine's input. Mouse and touch positions
// arrive in the renderer's logical space (the screen's pixels, from the top) and become screen
// pixels from the lower-left corner; fingers get the engine's ids 0 and up, the lowest free one
// first; the mouse events that the system makes up from touches are dropped, so a touch is
// never also a click.
//
//   WindowInput input;
//   while (sdl.PollEvent(&event))   // LoadSdl(), engine/render/sdl_library.h
//     if (input.Take(event, Input::Current(), width, height) == WindowInput::Closed) ...
#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "engine/input.h"

namespace engine {

class WindowInput {
 public:
  enum Outcome { Taken, Ignored, Closed };

  // Feeds one event to `input` for a screen of `width` by `height` pixels.
  Outcome Take(const SDL_Event& event, Input& input, int width, int height);

  // The engine's key for a key of the keyboard, if the engine has one.
  static std::optional<KeyCode> KeyOf(SDL_Keycode key);

 private:
  int FingerOf(SDL_FingerID finger);
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine
