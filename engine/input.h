// Keys, touches and the mouse: what went down, is held, moved or went up in this frame.
//
// Presses are injected (by scripts, tests or a window) and take effect at the input phase of the
// next frame. The phone's back key arrives as Escape. Pointers are fingers (ids 0 and up) and
// the mouse (pointer -1, its left button); positions are screen pixels from the lower-left
// corner. On a computer (desktop or editor) the held left button is also touch 0, so code that
// reads touches plays with the mouse and with the scripts' taps and drags; a phone lists fingers
// only.
//
//   input.Tap({960, 540});                  // mouse down next frame, up the frame after
//   if (Input::Current().GetMouseButtonDown(0)) Aim(Input::Current().mousePosition());
#pragma once

#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "engine/current.h"
#include "engine/math/math.h"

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

// Canceled: the system took the finger away (it leaves like an ended one, but was no release).
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  // The move since the last frame.
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static constexpr int kMousePointer = -1;

  // Injection: the key goes down at the next frame and up the frame after.
  void PressKey(KeyCode key);
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);

  // Pointer injection, applied in order at the next frame. A pointer changes phase at most once
  // a frame: its events after a down or an up wait for the following frame, so a down and an up
  // injected together are a tap that is down for one frame. A finger that is not down cannot
  // move or go up; the mouse moves without its button too.
  void PointerDown(int pointer, Vector2 position);
  void PointerMove(int pointer, Vector2 position);
  void PointerUp(int pointer, Vector2 position);
  // The finger is taken away without a release: phase Canceled, then it leaves. Only fingers.
  void PointerCancel(int pointer);
  // Down at the next frame and up at the same point the frame after.
  void Tap(Vector2 position, int pointer = kMousePointer);

  // Engine: moves injected events into this frame's state.
  void BeginFrame();
  // Engine: whether the mouse's left button is also listed as touch 0 (on a computer).
  void set_mouse_is_touch(bool on) { mouse_is_touch_ = on; }

  bool GetKeyDown(KeyCode key) const { return down_.count(key) > 0; }
  bool GetKey(KeyCode key) const { return held_.count(key) > 0; }
  bool GetKeyUp(KeyCode key) const { return up_.count(key) > 0; }

  // The touches this frame: on a computer the held mouse first (finger id 0), then the fingers
  // in the order they went down, with those lifted this frame (phase Ended or Canceled) still
  // listed.
  int touchCount() const;
  // An index outside 0 .. touchCount() - 1 is logged and gives a default touch.
  Touch GetTouch(int index) const;
  // The fingers alone, for routers that take the mouse as its own pointer.
  const std::vector<Touch>& fingers() const { return touches_; }

  // Mouse buttons: only the left one (0) exists; others are never down.
  bool GetMouseButtonDown(int button) const { return button == 0 && mouse_.down; }
  bool GetMouseButton(int button) const { return button == 0 && mouse_.held; }
  bool GetMouseButtonUp(int button) const { return button == 0 && mouse_.up; }
  Vector2 mousePosition() const { return mouse_.position; }
  // Whether any mouse event has arrived yet (until then the mouse hovers nowhere).
  bool mousePresent() const { return mouse_.present; }

  // The running engine's input.
  static Input& Current() { return engine::Current<Input>::Get(); }

 private:
  struct Event {
    KeyCode key;
    bool down;
  };
  enum class PointerAction { Down, Move, Up, Cancel };
  struct PointerEvent {
    int pointer;
    PointerAction action;
    Vector2 position;
  };
  struct Mouse {
    Vector2 position;
    bool present = false;
    bool down = false, held = false, up = false;
  };
  // Apply one pointer event; true when it put the pointer down or up.
  bool ApplyToTouch(const PointerEvent& event);
  bool ApplyToMouse(const PointerEvent& event);
  // The mouse's touch for this frame, from the mouse's state after its events.
  void UpdateMouseTouch();

  std::vector<Event> queued_;
  std::vector<KeyCode> release_next_;  // pressed in the frame being injected
  std::vector<KeyCode> releasing_;     // went down last frame, go up this frame
  std::set<KeyCode> down_, held_, up_;
  std::vector<PointerEvent> queued_pointers_;
  std::vector<int> changed_pointers_;  // went down or up in this frame; kept for its capacity
  std::vector<Touch> touches_;
  Mouse mouse_;
  bool mouse_is_touch_ = false;
  std::optional<Touch> mouse_touch_;
};

}  // namespace engine
