// A booted engine for tween tests: objects to tween, callbacks that write to the journal, and a
// component that runs a function once in its next Update or LateUpdate.
//
//   Transform* box = Make("Box");
//   tweens().Move(box, {10, 0, 0}, 1).OnComplete(Note("done"));
//   Tick(10);   // frames of 0.1 s
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/animation/tween.h"
#include "engine/callback.h"
#include "engine/objects/game_object.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {

class RunOnce : public Component {
 public:
  std::function<void()> in_update;
  std::function<void()> in_late_update;

 protected:
  void Update() override { Run(in_update); }
  void LateUpdate() override { Run(in_late_update); }

 private:
  static void Run(std::function<void()>& f) {
    if (auto once = std::exchange(f, nullptr))
      once();
  }
};

class TweenTest : public EngineTest {
 protected:
  TweenManager& tweens() { return engine_.tweens(); }

  static Transform* Make(std::string name, Vector3 at = {}) {
    Transform* transform = &GameObject::Create(std::move(name))->transform();
    transform->localPosition = at;
    return transform;
  }

  // A callback that writes `what` to the journal.
  Callback<void()> Note(std::string what) {
    return Callback<void()>::FromLambda([this, what] { journal_.push_back(what); });
  }
};

}  // namespace engine::testing
