#include "engine/animator.h"

#include "engine/log.h"
#include "engine/time.h"

namespace engine {

Animator::Animator(const Animator& other)
    : Cloneable(other),
      updateMode(other.updateMode),
      states_(other.states_),
      transitions_(other.transitions_),
      current_(other.states_.empty() ? -1 : 0) {}

void Animator::AddState(std::string name, double length, std::string next) {
  states_.push_back({std::move(name), length, std::move(next)});
  if (current_ < 0)
    current_ = 0;
}

void Animator::AddTransition(std::string trigger, std::string target) {
  transitions_.push_back({std::move(trigger), std::move(target)});
}

void Animator::SetTrigger(std::string_view trigger) {
  triggers_.emplace(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
  if (auto it = triggers_.find(trigger); it != triggers_.end())
    triggers_.erase(it);
}

bool Animator::IsTriggerSet(std::string_view trigger) const {
  return triggers_.find(trigger) != triggers_.end();
}

const std::string& Animator::currentStateName() const {
  static const std::string none;
  return current_ < 0 ? none : states_[static_cast<size_t>(current_)].name;
}

void Animator::Update() {
  if (current_ < 0)
    return;
  state_time_ += updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                                : Time::deltaTime();
  const State& state = states_[static_cast<size_t>(current_)];
  if (!state.next.empty() && state_time_ >= state.length)
    Enter(state.next);
  for (const Transition& transition : transitions_) {
    if (auto it = triggers_.find(transition.trigger); it != triggers_.end()) {
      triggers_.erase(it);
      Enter(transition.target);
      return;
    }
  }
}

void Animator::Enter(std::string_view name) {
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) {
      current_ = static_cast<int>(i);
      state_time_ = 0;
      return;
    }
  }
  Log::Error("Animator on '" + this->name() + "': no state " + std::string(name));
}

}  // namespace engine
