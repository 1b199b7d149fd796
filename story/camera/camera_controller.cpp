/*
 * Eases the scene camera towards a fixed point or a followed object, and its zoom towards
 * `targetScale`. The setters only store goals; LateUpdate chooses the goal and EaseTowards does
 * the moving and refreshes `isInMoveNow`. A new target therefore shows in that flag only after the
 * next eased frame.
 */
#include "story/camera/camera_controller.h"

#include <string>

#include "engine/log.h"
#include "engine/math/math_text.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"

namespace Bomsel {
namespace {

constexpr float kCameraDepth = -10;
constexpr float kArrived = 0.1f;

engine::Vector2 InPlane(engine::Vector3 v) {
  return {v.x, v.y};
}

}  // namespace

void CameraController::Awake() {
  instance = this;
  curCamera = gameObject().GetComponent<engine::Camera>();
  // Starting from the camera's own size keeps the zoom still until a script calls SetScale.
  if (engine::Camera* camera = curCamera.get())
    targetScale = camera->orthographicSize;
  else
    engine::Log::Warning("CameraController: no camera on " + gameObject().name());
}

void CameraController::SetTarget(engine::Transform* _tr) {
  if (_tr)
    posTarget = InPlane(_tr->position());
}

void CameraController::SetTarget(std::string_view _targetName) {
  engine::GameObject* target = engine::GameObject::Find(_targetName);
  if (!target) {
    engine::Log::Warning("CameraController: no active object \"" + std::string(_targetName) +
                         "\"; the target stays " + engine::ToString(posTarget));
    return;
  }
  posTarget = InPlane(target->transform().position());
  engine::Log::Info("CameraController: target " + engine::ToString(posTarget));
}

void CameraController::SetFollow(engine::Transform* _tr) {
  trFollowFarget = _tr;
  needFollow = true;
}

// While the followed object exists, its position replaces any point given to SetTarget during the
// follow.
void CameraController::StopFollow() {
  if (engine::Transform* followed = trFollowFarget.get())
    posTarget = InPlane(followed->position());
  needFollow = false;
}

bool CameraController::IsCameraInMoveNow() const {
  engine::Log::Info(std::string("CameraController: isInMoveNow ") +
                    (isInMoveNow ? "true" : "false"));
  return isInMoveNow;
}

void CameraController::LateUpdate() {
  if (!moveAllowed)
    return;
  if (!needFollow) {
    EaseTowards(posTarget);
    return;
  }
  // With the followed object gone, the zoom pauses too and `isInMoveNow` keeps its last value.
  if (engine::Transform* followed = trFollowFarget.get())
    EaseTowards(InPlane(followed->position()));
}

// At speed 1 and a frame time of 0.02 s, a camera 10 units away closes to 9.8, and a size of 5
// heading for 3 becomes 4.96.
void CameraController::EaseTowards(engine::Vector2 target) {
  const float dt = static_cast<float>(engine::Time::deltaTime());
  engine::Transform& camera = transform();
  camera.set_position(
      engine::Lerp(camera.position(), {target.x, target.y, kCameraDepth}, speedMove * dt));
  if (engine::Camera* lens = curCamera.get())
    lens->orthographicSize = engine::Lerp(lens->orthographicSize, targetScale, speedScale * dt);
  // Only the distance in the plane counts; an unfinished zoom does not keep the flag true.
  isInMoveNow = (InPlane(camera.position()) - target).magnitude() >= kArrived;
}

}  // namespace Bomsel
