// The match's small static helpers: calls delayed by game time, a random pick from a list and a
// shuffle, small movements run frame by frame, and walks over an object's tree.
//
// Delayed calls and movements run as step routines on a host object "Feature" that outlives
// scene loads (made at the first call of a run's engine). A delay of 0 runs the call at once,
// inside Invoke; a call's exception is logged and the routine ends. A movement ends when its
// object is gone; its closing action runs only when given and the object is still there.
//
//   Feature::Invoke(1, engine::Callback<void()>::Bind(this, [this] { Idle(); }));
//   DolphinsFamilyMember* dolphin = Feature::Some(dolphins);   // from the engine's random source
//   Feature::LerpTo(&boat->transform(), {8, 3, 0}, 2, 0.01f, {});
#pragma once

#include <utility>
#include <vector>

#include "engine/callback.h"
#include "engine/math/math.h"
#include "engine/math/random.h"
#include "engine/objects/component.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "engine/time/routine.h"

namespace volleyball {

class Feature {
 public:
  Feature() = delete;

  // The host's behaviour, on which the delayed calls run.
  class AA : public engine::Component {};

  using TransformRef = engine::Handle<engine::Transform>;
  using Action = engine::Callback<void()>;

  // Runs `action` once `time` seconds of game time have passed.
  static void Invoke(float time, Action action);
  // Stops the host's routines started under the name "_Invoke": none, as Invoke names none.
  static void StopAllInvokes();

  // A random element; a default (empty) value for an empty list.
  template <class T>
  static T Some(const std::vector<T>& list) {
    if (list.empty())
      return T{};
    return list[engine::Random::Range(0, static_cast<int>(list.size()))];
  }

  // Shuffles the list in place (Fisher-Yates, from the engine's random source).
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n > 1; --n) {
      const int k = engine::Random::Range(0, n);
      std::swap(list[k], list[n - 1]);
    }
  }

  // Moves the world position towards `position` by at most speed x dt a frame until it is
  // there, then runs `action`.
  static engine::RoutineHandle MoveTowardsTo(TransformRef transform, engine::Vector3 position,
                                             float speed, Action action);
  // The same with the local position.
  static engine::RoutineHandle LocalyMoveTowardsTo(TransformRef transform, engine::Vector3 position,
                                                   float speed, Action action);
  // Eases the world position towards `position` by speed x dt of the way a frame until the
  // squared distance is at most `delta`, then runs `action`.
  static engine::RoutineHandle LerpTo(TransformRef transform, engine::Vector3 position, float speed,
                                      float delta, Action action);
  // Turns the local rotation towards the Euler angles `angle` by at most speed x dt degrees a
  // frame, until within 0.0001 degrees.
  static engine::RoutineHandle Normolize(TransformRef transform, engine::Vector3 angle,
                                         float speed);
  // Turns the object in the plane to face `position` with its left side (its look rotation's
  // turn about z alone), mirrored in x when `position` lies to its right.
  static void LookAt2D(engine::Transform& transform, engine::Vector3 position);
  // Gives the sprite of the object and of every descendant the colour.
  static void RecursiveColorSet(engine::Transform& objTransform, engine::Color color);
  // Runs `action` on the object, then on each child in order, depth first.
  template <class Visit>
  static void RecursivelyAction(engine::Transform& transform, Visit&& action) {
    action(transform);
    const engine::Transform::Children children = transform.children();
    for (engine::Transform* child : children)
      RecursivelyAction(*child, action);
  }

 private:
  static AA& Host();

  // Made on the first delayed call and kept across scenes.
  static inline engine::GameStatic<engine::Handle<AA>> host_;
};

}  // namespace volleyball
