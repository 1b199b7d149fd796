// The match's small static helpers: calls delayed by game time, and a random pick from a list.
//
// Delayed calls run as step routines on a host object "Feature" that outlives scene loads (made
// at the first call of a run's engine). A delay of 0 runs the call at once, inside Invoke; a
// call's exception is logged and the routine ends.
//
//   Feature::Invoke(1, engine::Callback<void()>::Bind(this, [this] { Idle(); }));
//   DolphinsFamilyMember* dolphin = Feature::Some(dolphins);   // from the engine's random source
#pragma once

#include <vector>

#include "engine/callback.h"
#include "engine/component.h"
#include "engine/game_static.h"
#include "engine/random.h"

namespace volleyball {

class Feature {
 public:
  Feature() = delete;

  // The host's behaviour, on which the delayed calls run.
  class AA : public engine::Component {};

  // Runs `action` once `time` seconds of game time have passed.
  static void Invoke(float time, engine::Callback<void()> action);

  // A random element; a default (empty) value for an empty list.
  template <class T>
  static T Some(const std::vector<T>& list) {
    if (list.empty())
      return T{};
    return list[engine::Random::Range(0, static_cast<int>(list.size()))];
  }

 private:
  static AA& Host();

  // Made on the first delayed call and kept across scenes.
  static inline engine::GameStatic<engine::Handle<AA>> host_;
};

}  // namespace volleyball
