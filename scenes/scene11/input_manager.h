// The wipe game's own touch layer: each frame it follows the first touch in world units (where
// the mask paints), hands the touch's phases to receivers (scenes/scene11/input_base.h) hit by
// it or listed for focus, and offers a way out: a press on an object with a 3D collider tagged
// "exit" loads the scene "mainmenu" at once, with no fade.
//
// It does nothing by itself: the wipe controller (scenes/scene11/cleaning.h) calls Init when it
// starts and Process every frame.
//
//   InputManager::Instance->Init();
//   InputManager::Instance->Process();            // once a frame
//   engine::Vector2 finger = InputManager::Instance->touchPosition;
#pragma once

#include <vector>

#include "engine/input.h"
#include "engine/math/math.h"
#include "engine/objects/component.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"

namespace Bomsel {

class InputBase;

class InputManager : public engine::Component {
 public:
  // The tag of the objects whose press leaves for the main menu, and the scene it loads.
  static constexpr const char* kExitTag = "exit";
  static constexpr const char* kExitScene = "mainmenu";

  static inline engine::GameStatic<engine::Handle<InputManager>> Instance;

  // The layers the touch's 2D hit test meets (a scene setting).
  int touchInputMask = -1;
  // Receivers that hear every touch after it began, in the order added; one may be listed twice.
  std::vector<engine::Handle<InputBase>> focused;
  // The first touch in world units, as of the last frame with a touch.
  engine::Vector2 touchPosition;
  // `touchPosition` of the frame before, or the touch's own in the frame it began.
  engine::Vector2 prevTouchPosition;
  engine::Vector2 deltaPosition;
  // While set, no touch is handed on or followed.
  bool lockTouchListener = false;

  void Init();
  void Release();
  void LockListener(bool _lock) { lockTouchListener = _lock; }
  bool IsListenerLocked() const { return lockTouchListener; }
  engine::Vector2 GetTouchPosition() const { return touchPosition; }
  engine::Vector2 GetDeltaPosition() const { return deltaPosition; }
  bool HasFocusedObjects() const { return !focused.empty(); }
  void SetFocus(InputBase* _focus);
  // Takes out the first listing of `_focus`.
  void RemoveFocus(InputBase* _focus);
  void ClearFocus() { focused.clear(); }

  // Hands the touch at a screen point to the receiver whose 2D collider lies under it.
  void CheckTouch(engine::TouchPhase phase, engine::Vector3 position);
  // Calls the receiver's operation for the phase, when its `focus` equals `focus`; false when
  // it is missing or does not take it.
  static bool Touch(InputBase* input, engine::TouchPhase phase, engine::Vector2 point, bool focus);
  // Hands the first touch, unless it just began, to the focus list from its last entry back.
  void FocusedItems();
  // The per-frame step.
  void Process();

 protected:
  void Awake() override;
};

}  // namespace Bomsel
