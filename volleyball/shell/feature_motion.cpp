// The host's small movements and the walks over an object's tree.
#include <cmath>
#include <numbers>

#include "engine/math/quaternion.h"
#include "engine/objects/game_object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/time/time.h"
#include "volleyball/shell/feature.h"

namespace volleyball {
namespace {

// In degrees; an exact match might never come with rounded angles.
constexpr float kSameAngle = 0.0001f;

// The share of a per-second speed that falls to this frame: speed 2 over 0.02 s gives 0.04.
// Callers use it as a distance, as a fraction of the way or as degrees.
float FrameStep(float speed) {
  return speed * static_cast<float>(engine::Time::deltaTime());
}

// The handle is tested again because the loops also end when the object is gone, and then the
// action must not run.
void Finish(const Feature::TransformRef& transform, const Feature::Action& action) {
  if (transform && action)
    action();
}

engine::Routine MoveTowardsRoutine(Feature::TransformRef transform, engine::Vector3 position,
                                   float speed, Feature::Action action) {
  // The handle is tested after every wait, as the object can go between frames. An object already
  // at the target runs the action without a step. The speed has to be above 0, or the target is
  // never reached.
  while (transform && !engine::Approximately(transform->position(), position)) {
    transform->set_position(engine::MoveTowards(transform->position(), position, FrameStep(speed)));
    co_yield nullptr;
  }
  Finish(transform, action);
}

engine::Routine LocalMoveTowardsRoutine(Feature::TransformRef transform, engine::Vector3 position,
                                        float speed, Feature::Action action) {
  // The target is in the parent's space, so it moves along when the parent does.
  while (transform && !engine::Approximately(transform->localPosition, position)) {
    transform->localPosition =
        engine::MoveTowards(transform->localPosition, position, FrameStep(speed));
    co_yield nullptr;
  }
  Finish(transform, action);
}

engine::Routine LerpRoutine(Feature::TransformRef transform, engine::Vector3 position, float speed,
                            float delta, Feature::Action action) {
  while (transform) {
    const engine::Vector3 d = transform->position() - position;
    // The comparison is between squares, which saves a root: a delta of 0.01 stops the object 0.1
    // units away. It stays there and is not set onto the target.
    if (engine::Dot(d, d) <= delta)
      break;
    transform->set_position(engine::Lerp(transform->position(), position, FrameStep(speed)));
    co_yield nullptr;
  }
  Finish(transform, action);
}

engine::Routine NormolizeRoutine(Feature::TransformRef transform, engine::Vector3 angle,
                                 float speed) {
  // Angles are compared as rotations and not number by number, since 350 and -10 degrees are the
  // same turn.
  const engine::Quaternion goal = engine::Quaternion::Euler(angle);
  while (transform) {
    const engine::Quaternion now = engine::Quaternion::Euler(transform->localEulerAngles);
    if (engine::Quaternion::Angle(now, goal) <= kSameAngle)
      break;
    // The result goes back as Euler angles, from which the next frame builds its rotation again.
    transform->localEulerAngles =
        engine::Quaternion::RotateTowards(now, goal, FrameStep(speed)).eulerAngles();
    co_yield nullptr;
  }
}

}  // namespace

engine::RoutineHandle Feature::MoveTowardsTo(TransformRef transform, engine::Vector3 position,
                                             float speed, Action action) {
  // The routine belongs to the shared host and not to the moved object, so the handle test inside
  // it is what ends the movement once the object is gone.
  return Host().StartCoroutine(MoveTowardsRoutine(transform, position, speed, std::move(action)));
}

engine::RoutineHandle Feature::LocalyMoveTowardsTo(TransformRef transform, engine::Vector3 position,
                                                   float speed, Action action) {
  return Host().StartCoroutine(
      LocalMoveTowardsRoutine(transform, position, speed, std::move(action)));
}

engine::RoutineHandle Feature::LerpTo(TransformRef transform, engine::Vector3 position, float speed,
                                      float delta, Action action) {
  return Host().StartCoroutine(LerpRoutine(transform, position, speed, delta, std::move(action)));
}

engine::RoutineHandle Feature::Normolize(TransformRef transform, engine::Vector3 angle,
                                         float speed) {
  return Host().StartCoroutine(NormolizeRoutine(transform, angle, speed));
}

void Feature::LookAt2D(engine::Transform& transform, engine::Vector3 position) {
  const float turn = transform.worldRotationZ() * std::numbers::pi_v<float> / 180;
  // The object's own up direction from its present turn: 0 degrees gives {0, 1, 0} and 90 degrees
  // gives {-1, 0, 0}.
  const engine::Vector3 up = {-std::sin(turn), std::cos(turn), 0};
  const engine::Quaternion look =
      engine::Quaternion::LookRotation(position - transform.position(), up);
  // Dropping x and y leaves a turn about z alone, and the remaining pair has to be brought back to
  // unit length. For an unturned object and a target straight to its left or right, z is 0, so the
  // result is no turn at all.
  const engine::Quaternion flat = engine::Quaternion::Normalized({0, 0, look.z, look.w});
  transform.SetPositionAndRotation(transform.position(), flat);
  if (position.x > transform.position().x) {
    const engine::Vector3 scale = transform.localScale;
    transform.localScale = {-scale.x, scale.y, 0};
  }
}

void Feature::RecursiveColorSet(engine::Transform& objTransform, engine::Color color) {
  // Objects without a sprite are passed over, but their children are still visited.
  RecursivelyAction(objTransform, [color](engine::Transform& t) {
    if (auto* sprite = t.gameObject().GetComponent<engine::SpriteRenderer>())
      sprite->color = color;
  });
}

}  // namespace volleyball
