/*
 * Turns SDL events into the engine's key and pointer calls. Take sorts each event by type,
 * translates keys through KeyOf and touches through FingerOf, and reports whether it was taken,
 * ignored or asks to close. The finger table lasts between events, so a touch keeps one number
 * from its first event until it is lifted.
 */
#include "engine/render/window_input.h"

#include <algorithm>

namespace engine {

std::optional<KeyCode> WindowInput::KeyOf(SDL_Keycode key) {
  // Letters, digits and the few control keys share their codes with the engine's.
  if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
    return static_cast<KeyCode>(key);
  // Keeps the distance from F1, so F5 becomes KeyCode::F1 + 4; this needs the engine's function
  // keys to be consecutive too.
  if (key >= SDLK_F1 && key <= SDLK_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // the phone's back key
      return KeyCode::Escape;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    default:
      return std::nullopt;
  }
}

int WindowInput::FingerOf(SDL_FingerID finger) {
  if (auto it = fingers_.find(finger); it != fingers_.end())
    return it->second;
  // Picks the lowest number no held finger has: with 0 and 2 in use, a new finger gets 1.
  int id = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(),
                     [id](const auto& entry) { return entry.second == id; })) {
    ++id;
  }
  fingers_[finger] = id;
  return id;
}

WindowInput::Outcome WindowInput::Take(const SDL_Event& event, Input& input, int width,
                                       int height) {
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  switch (event.type) {
    case SDL_QUIT:
      return Closed;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const auto key = KeyOf(event.key.keysym.sym);
      // A held key sends repeated key-down events; only the first counts as a press.
      if (!key || event.key.repeat)
        return Ignored;
      event.type == SDL_KEYDOWN ? input.KeyDown(*key) : input.KeyUp(*key);
      return Taken;
    }
    case SDL_MOUSEMOTION:
      // SDL can also report a touch as a mouse event. The finger events cover it already, so
      // taking both would move two pointers for one touch.
      if (event.motion.which == SDL_TOUCH_MOUSEID)
        return Ignored;
      // SDL measures y from the top and the engine from the bottom: in a frame 1080 high, 100
      // becomes 980.
      input.PointerMove(Input::kMousePointer, {static_cast<float>(event.motion.x),
                                               h - static_cast<float>(event.motion.y)});
      return Taken;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
        return Ignored;
      const Vector2 at{static_cast<float>(event.button.x), h - static_cast<float>(event.button.y)};
      event.type == SDL_MOUSEBUTTONDOWN ? input.PointerDown(Input::kMousePointer, at)
                                        : input.PointerUp(Input::kMousePointer, at);
      return Taken;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID)
        return Ignored;
      // Touch positions are fractions of the frame, so (0.5, 0.25) at 1920 x 1080 lands at (960,
      // 810).
      const Vector2 at{event.tfinger.x * w, h - event.tfinger.y * h};
      const int finger = FingerOf(event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN) {
        input.PointerDown(finger, at);
      } else if (event.type == SDL_FINGERMOTION) {
        input.PointerMove(finger, at);
      } else {
        input.PointerUp(finger, at);
        // Forgotten only after PointerUp has used the number, which is then free for the next
        // touch.
        fingers_.erase(event.tfinger.fingerId);
      }
      return Taken;
    }
    default:
      return Ignored;
  }
}

}  // namespace engine
