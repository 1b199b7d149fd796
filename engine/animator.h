// A small state machine for a user-interface element's show and hide animations.
//
// An animator has named states, each with a length in seconds and the state that follows once it
// has run that long; triggers move it from any state to the state their transition names. It
// steps in its Update, by the frame's game time (Normal) or real time (UnscaledTime, so it plays
// on while the time scale is 0). The first state added is where it starts. A trigger stays set
// until a transition takes it or it is reset; the animator takes at most one trigger a frame.
// Headless there are no curves to play: what a state shows is read from its name.
//
//   auto* animator = panel->AddComponent<engine::Animator>();
//   animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
//   animator->AddState("Hidden");
//   animator->AddState("Opening", 0.3, "Shown");
//   animator->AddState("Shown");
//   animator->AddTransition("Show", "Opening");
//   animator->SetTrigger("Show");   // "Opening" from the next frame, "Shown" 0.3 s later
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cloneable.h"
#include "engine/component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Cloneable<Animator> {
 public:
  Animator() = default;
  // A copy has the same states and transitions and starts from the first state, with no trigger
  // set.
  Animator(const Animator& other);

  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  // A state `length` seconds long, followed by `next` (none: it stays) once it has run.
  void AddState(std::string name, double length = 0, std::string next = {});
  // From any state, `trigger` moves to `target`.
  void AddTransition(std::string trigger, std::string target);

  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  bool IsTriggerSet(std::string_view trigger) const;

  // The current state's name; empty while the animator has no state.
  const std::string& currentStateName() const;
  // How long the current state has run.
  double currentStateTime() const { return state_time_; }

 protected:
  void Update() override;

 private:
  struct State {
    std::string name;
    double length;
    std::string next;
  };
  struct Transition {
    std::string trigger;
    std::string target;
  };

  void Enter(std::string_view name);

  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::set<std::string, std::less<>> triggers_;
  int current_ = -1;
  double state_time_ = 0;
};

}  // namespace engine
