// The scene camera's easing: scripts name a point (or an object to keep following) and a zoom,
// and poll whether the camera has come close enough.
//
// After every frame update (LateUpdate) the camera covers `speedMove` x dt of the remaining way
// to its target, at depth -10, and its orthographic size `speedScale` x dt of the way to
// `targetScale`: an exponential easing that never lands exactly. `isInMoveNow` says whether the
// camera is still 0.1 or more from its target in the plane. Nothing moves until a scene calls
// AllowMove(true); a follow target that has been destroyed holds the camera still.
//
//   CameraController* camera = CameraController::instance.get();
//   camera->AllowMove(true);
//   camera->SetTarget("Point_shop");
//   camera->SetScale(3);
//   while (camera->IsCameraInMoveNow()) co_yield nullptr;
#pragma once

#include <string_view>

#include "engine/camera.h"
#include "engine/math/math.h"
#include "engine/objects/component.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"

namespace Bomsel {

class CameraController : public engine::Component {
 public:
  // The controller created last; scripts reach the camera through it.
  static inline engine::GameStatic<engine::Handle<CameraController>> instance;

  bool moveAllowed = false;
  // Follow `trFollowFarget` instead of the fixed point.
  bool needFollow = false;
  engine::Vector2 posTarget;
  engine::Handle<engine::Transform> trFollowFarget;
  // The orthographic size to reach; the camera's own at creation.
  float targetScale = 5;
  float speedMove = 1;
  float speedScale = 1;
  engine::Handle<engine::Camera> curCamera;
  // The camera is 0.1 or more from its target.
  bool isInMoveNow = false;

  void SetTarget(float _x, float _y) { posTarget = {_x, _y}; }
  void SetTarget(engine::Vector2 _vec) { posTarget = _vec; }
  // The object's present position (it is not followed).
  void SetTarget(engine::Transform* _tr);
  // The present position of the active object of that name, logged; without one the target
  // stays as it was (logged as a warning).
  void SetTarget(std::string_view _targetName);
  void SetScale(float _sc) { targetScale = _sc; }
  void AllowMove(bool _allowed) { moveAllowed = _allowed; }
  void SetSpeedMove(float _speed) { speedMove = _speed; }
  void SetSpeedScale(float _speed) { speedScale = _speed; }
  // Keeps following the object until StopFollow (SetTarget does not end it).
  void SetFollow(engine::Transform* _tr);
  // The follow target's present position becomes the fixed target (a destroyed one leaves the
  // fixed target as it was); following ends.
  void StopFollow();
  // `isInMoveNow`, also written to the log.
  bool IsCameraInMoveNow() const;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  // One frame's easing towards `target` in the plane.
  void EaseTowards(engine::Vector2 target);
};

}  // namespace Bomsel
