/*
 * Follows the first touch in world units and hands its phases to receivers. Process keeps the old
 * point, tests for an exit press, serves the focus list, then the receiver under the finger, and
 * last updates touchPosition and deltaPosition. While receivers are being called, touchPosition
 * therefore still holds the earlier point; the one passed to them is current.
 */
#include "scenes/scene11/input_manager.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics2d.h"
#include "scenes/scene11/input_base.h"

namespace Bomsel {
namespace {

constexpr float kExitRayLength = 500;
constexpr float kHitRayLength = 20;

engine::Vector2 WorldPointOf(engine::Vector2 screen) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera)
    return screen;
  const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  return {world.x, world.y};
}

// In the frame the primary pointer goes down on an object tagged "exit", the main menu.
void LeaveOnExitPress() {
  const engine::Input& input = engine::Input::Current();
  const engine::Camera* camera = engine::Camera::main();
  if (!input.GetMouseButtonDown(0) || !camera)
    return;
  const engine::Vector2 pointer = input.mousePosition();
  const engine::RaycastHit hit =
      engine::Physics::Raycast(camera->ScreenPointToRay({pointer.x, pointer.y, 0}), kExitRayLength);
  if (hit && hit.collider->gameObject().tag == InputManager::kExitTag)
    engine::SceneManager::Current().RequestLoad(InputManager::kExitScene);
}

}  // namespace

void InputManager::Awake() {
  Instance = this;
}

void InputManager::Init() {
  focused.clear();
  touchPosition = prevTouchPosition = deltaPosition = {0, 0};
  lockTouchListener = false;
}

void InputManager::Release() {
  focused.clear();
  lockTouchListener = false;
}

void InputManager::SetFocus(InputBase* _focus) {
  focused.emplace_back(_focus);
}

void InputManager::RemoveFocus(InputBase* _focus) {
  const auto it =
      std::find_if(focused.begin(), focused.end(),
                   [&](const engine::Handle<InputBase>& f) { return f.get() == _focus; });
  if (it != focused.end())
    focused.erase(it);
}

bool InputManager::Touch(InputBase* input, engine::TouchPhase phase, engine::Vector2 point,
                         bool focus) {
  // The focus test keeps a receiver from hearing one touch twice, through the list and through its
  // collider.
  if (!input || input->focus != focus)
    return false;
  switch (phase) {
    case engine::TouchPhase::Began:
      return input->OnTouchDown(point);
    // A finger held still counts as a move, so OnTouchMove keeps coming while it rests.
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Stationary:
      return input->OnTouchMove(point);
    case engine::TouchPhase::Ended:
      return input->OnTouchUp(point);
    case engine::TouchPhase::Canceled:
      return input->OnTouchExit(point);
  }
  return false;
}

void InputManager::CheckTouch(engine::TouchPhase phase, engine::Vector3 position) {
  const engine::Vector2 world = WorldPointOf({position.x, position.y});
  // The ray has no direction, so just a collider at the point itself can be hit.
  const engine::RaycastHit2D hit =
      engine::Physics2D::Raycast(world, {0, 0}, kHitRayLength, touchInputMask);
  if (!hit)
    return;
  if (auto* receiver = hit.collider->gameObject().GetComponent<InputBase>())
    Touch(receiver, phase, hit.point, false);
}

void InputManager::FocusedItems() {
  const engine::Input& input = engine::Input::Current();
  if (input.touchCount() == 0)
    return;
  const engine::Touch touch = input.GetTouch(0);
  // CheckTouch passes false for focus, so a listed receiver with focus set gets OnTouchDown from
  // neither path.
  if (touch.phase == engine::TouchPhase::Began)
    return;
  const engine::Vector2 world = WorldPointOf(touch.position);
  // A receiver may take itself out while it hears the touch: walk a copy.
  const std::vector<engine::Handle<InputBase>> listed = focused;
  // A handled touch does not stop the walk, and an entry removed during it still hears this touch.
  for (auto it = listed.rbegin(); it != listed.rend(); ++it)
    Touch(it->get(), touch.phase, world, true);
}

void InputManager::Process() {
  prevTouchPosition = touchPosition;
  // Comes before the lock test, so the exit works while the listener is locked.
  LeaveOnExitPress();
  if (lockTouchListener)
    return;
  FocusedItems();
  const engine::Input& input = engine::Input::Current();
  if (input.touchCount() > 0) {
    const engine::Touch touch = input.GetTouch(0);
    CheckTouch(touch.phase, {touch.position.x, touch.position.y, 0});
    touchPosition = WorldPointOf(touch.position);
    // A new touch starts with a delta of 0: after a touch that ended at x 2, one beginning at x 7
    // would otherwise report a jump of 5.
    if (touch.phase == engine::TouchPhase::Began)
      prevTouchPosition = touchPosition;
  }
  // In a frame without a touch both points are equal, so the delta is 0.
  deltaPosition = touchPosition - prevTouchPosition;
}

}  // namespace Bomsel
