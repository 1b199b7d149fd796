// Keys: which went down, are held, or went up in this frame.
//
// Presses are injected (by scripts, tests or a window) and take effect at the input phase of the
// next frame. The phone's back key arrives as Escape.
#pragma once

#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace engine {

// Key codes, numbered as the game's stored key codes are.
enum class KeyCode : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Alpha0 = 48,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A = 97,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  F1 = 282,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
};

// "Escape", "Space", "A", "F12", ... and back; nullopt for an unknown name.
std::optional<KeyCode> ParseKeyCode(std::string_view name);

class Input {
 public:
  // Injection: the key goes down at the next frame and up the frame after.
  void PressKey(KeyCode key);
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);

  // Engine: moves injected events into this frame's state.
  void BeginFrame();

  bool GetKeyDown(KeyCode key) const { return down_.count(key) > 0; }
  bool GetKey(KeyCode key) const { return held_.count(key) > 0; }
  bool GetKeyUp(KeyCode key) const { return up_.count(key) > 0; }

  // The running engine's input.
  static Input& Current();

 private:
  struct Event {
    KeyCode key;
    bool down;
  };
  std::vector<Event> queued_;
  std::vector<KeyCode> release_next_;  // pressed in the frame being injected
  std::vector<KeyCode> releasing_;     // went down last frame, go up this frame
  std::set<KeyCode> down_, held_, up_;
};

}  // namespace engine
