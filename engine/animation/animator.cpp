// The animator, in five files along its sections:
//   animator.cpp            its making, its controller and parameters, its lifecycle (joining the
//                           animation phase; a hidden object forgets its state), the accessors
//                           and the logs;
//   animator_step.cpp       one animation phase step: the steady step that stands for the full
//                           one while nothing can happen, and the opacity a step sets;
//   animator_full_step.cpp  the full step and its parts: advancing a state, firing the events its
//                           clip passed, taking transitions;
//   animator_plan.cpp       the steady plan a full step makes when nothing can happen for a
//                           while;
//   animator_motion.cpp     the position, scale, rotation and colour curves a step sets, and
//                           the root motion they move.
#include "engine/animation/animator.h"

#include <string>
#include <vector>

#include "engine/animation/animator_controllers.h"
#include "engine/animation/animators.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"

namespace engine {
namespace {

const std::string kNoState;

// Room for the sprites an object mostly has, made with the animator: the list is first filled
// when a clip first sets their opacity, which may fall in a frame that makes nothing.
std::vector<SpriteRenderer*> SpritesRoom(size_t room) {
  std::vector<SpriteRenderer*> sprites;
  sprites.reserve(room);
  return sprites;
}

}  // namespace

Animator::Animator() : sprites_(SpritesRoom(kSpritesRoom)) {}

Animator::Animator(const Animator& other)
    : Cloneable(other),
      updateMode(other.updateMode),
      speed(other.speed),
      applyRootMotion(other.applyRootMotion),
      sprites_(SpritesRoom(kSpritesRoom)) {
  SetController(other.controller_);
}

// The controller and the parameters.

void Animator::SetController(std::string_view name) {
  SetController(AnimatorControllers::Current().Get(name));
  controller_name_ = name;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  controller_name_.clear();
  unplaced_.clear();   // its curves were the last controller's
  played_layer_ = -1;  // its states are another controller's
  Restart();
}

void Animator::Restart() {
  Wake();
  ++generation_;
  ++values_version_;
  values_.clear();
  layers_.clear();
  if (!controller_)
    return;
  for (const AnimatorParameter& parameter : controller_->parameters)
    values_.push_back(parameter.default_value);
  layers_.resize(controller_->layers.size());
  for (size_t i = 0; i < layers_.size(); ++i)
    Enter(layers_[i], controller_->layers[i].default_index);
}

void Animator::Enter(Layer& layer, int state) {
  Wake();  // the other layers' times move on from where they stand
  layer = Layer{};
  layer.state = state;
  layer.entered_frame = Time::frameCount();
  ++generation_;
}

void Animator::Play(std::string_view state, int layer) {
  // A script that plays its state every frame asks for the same name again and again: the
  // last state found is kept with its layer, and forgotten with the controller. Its name is
  // read from the controller, which the animator holds, rather than copied.
  int index = played_index_;
  if (layer < 0 || layer != played_layer_ ||
      state !=
          controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(index)].name) {
    if (!controller_) {
      LogNoController();
      return;
    }
    if (layer < 0 || layer >= layerCount()) {
      LogOnce("Animator on '" + name() + "' has no layer " + std::to_string(layer));
      return;
    }
    index = controller_->FindState(layer, state);
    if (index < 0) {
      LogOnce("Animator on '" + name() + "': no state \"" + std::string(state) + "\"");
      return;
    }
    played_layer_ = layer;
    played_index_ = index;
  }
  Layer& current = layers_[static_cast<size_t>(layer)];
  if (current.state != index)
    Enter(current, index);
}

bool Animator::HasState(std::string_view state, int layer) const {
  return controller_ && controller_->FindState(layer, state) >= 0;
}

void Animator::SetValue(int index, double value) {
  double& kept = values_[static_cast<size_t>(index)];
  // A script that sets its parameter every frame mostly writes what is there: the transitions
  // need a new look only when a condition could answer otherwise (-0 and 0 answer alike; a NaN
  // always counts as a change).
  if (kept != value) {
    Wake();
    ++values_version_;
  }
  kept = value;
}

int Animator::Parameter(std::string_view name, AnimatorParameterType type, const char* what) const {
  if (!controller_) {
    LogNoController();
    return -1;
  }
  const int index = controller_->FindParameter(name);
  if (index < 0) {
    LogOnce("Animator on '" + this->name() + "': no parameter \"" + std::string(name) + "\"");
    return -1;
  }
  if (controller_->parameters[static_cast<size_t>(index)].type != type) {
    LogOnce("Animator on '" + this->name() + "': parameter \"" + std::string(name) +
            "\" is not a " + what);
    return -1;
  }
  return index;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Parameter(name, AnimatorParameterType::Bool, "bool"); i >= 0)
    SetValue(i, value ? 1 : 0);
}

bool Animator::GetBool(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::Bool, "bool");
  return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (int i = Parameter(name, AnimatorParameterType::Float, "float"); i >= 0)
    SetValue(i, value);
}

float Animator::GetFloat(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::Float, "float");
  return i >= 0 ? static_cast<float>(values_[static_cast<size_t>(i)]) : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (int i = Parameter(name, AnimatorParameterType::Int, "int"); i >= 0)
    SetValue(i, value);
}

int Animator::GetInteger(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::Int, "int");
  return i >= 0 ? static_cast<int>(values_[static_cast<size_t>(i)]) : 0;
}

void Animator::SetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimatorParameterType::Trigger, "trigger"); i >= 0)
    SetValue(i, 1);
}

void Animator::ResetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimatorParameterType::Trigger, "trigger"); i >= 0)
    SetValue(i, 0);
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::Trigger, "trigger");
  return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}

// Lifecycle: joining the animation phase; a hidden object forgets its state.

void Animator::Awake() {
  Animators::Current().Add(this);
}

void Animator::OnDisable() {
  Wake();  // held where it is
  if (!gameObject().activeInHierarchy())
    forget_on_enable_ = true;
}

void Animator::OnEnable() {
  if (forget_on_enable_) {
    forget_on_enable_ = false;
    Restart();
  }
}

// Accessors.

const Animator::Layer* Animator::LayerAt(int layer) const {
  if (layer < 0 || layer >= layerCount())
    return nullptr;
  return &layers_[static_cast<size_t>(layer)];
}

const AnimatorState* Animator::CurrentState(int layer) const {
  const Layer* run = LayerAt(layer);
  if (!run || run->state < 0)
    return nullptr;
  return &controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(run->state)];
}

const std::string& Animator::currentStateName(int layer) const {
  const AnimatorState* state = CurrentState(layer);
  return state ? state->name : kNoState;
}

const std::string& Animator::nextStateName(int layer) const {
  const Layer* run = LayerAt(layer);
  if (!run || run->next < 0)
    return kNoState;
  return controller_->layers[static_cast<size_t>(layer)]
      .states[static_cast<size_t>(run->next)]
      .name;
}

double Animator::currentStateTime(int layer) const {
  const Layer* run = LayerAt(layer);
  return run ? ToSeconds(run->time_us + Slept()) : 0;
}

double Animator::currentStateLength(int layer) const {
  const AnimatorState* state = CurrentState(layer);
  return state ? ToSeconds(state->length_us) : 0;
}

double Animator::normalizedTime(int layer) const {
  const AnimatorState* state = CurrentState(layer);
  if (!state)
    return 0;
  return static_cast<double>(LayerAt(layer)->time_us + Slept()) /
         static_cast<double>(state->length_us);
}

bool Animator::isInTransition(int layer) const {
  const Layer* run = LayerAt(layer);
  return run && run->next >= 0;
}

void Animator::LogOnce(const std::string& message) const {
  if (logged_.insert(message).second)
    Log::Error(message);
}

void Animator::LogUnheard(const AnimationClip& clip, const AnimationEvent& event) const {
  for (const auto& [clip_name, function] : unheard_) {
    if (clip_name == clip.name && function == event.function)
      return;
  }
  unheard_.emplace_back(clip.name, event.function);
  LogOnce("Animator on '" + name() + "': event \"" + event.function + "\" of clip '" + clip.name +
          "' reaches no component");
}

void Animator::LogNoController() const {
  const std::string asked = controller_name_.empty() ? "" : " (" + controller_name_ + ")";
  LogOnce("Animator on '" + name() + "' has no controller" + asked +
          "; what it is asked to play or set is ignored");
}

}  // namespace engine
