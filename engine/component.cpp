/*
 * Ties a component to its object and to the engine's services: placement and name come from the
 * object, enabled changes go to the world, and coroutines are run by the engine's routines with
 * the component as their owner.
 */
#include "engine/component.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace engine {

Component::~Component() {
  // Engine::Get is reached only while an engine exists, as a component may be destroyed without
  // one.
  if (Engine::Exists())
    Engine::Get().routines().StopAll(this, RoutineStatus::OwnerLost);
}

Transform& Component::transform() const {
  return game_object_->transform();
}

const std::string& Component::name() const {
  return game_object_->name();
}

void Component::set_enabled(bool enabled) {
  // Setting the same value again returns early, so the world is told of real changes only.
  if (enabled_ == enabled)
    return;
  enabled_ = enabled;
  Engine::Get().world().ComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroy_requested_ && game_object_->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  if (!game_object_->activeInHierarchy()) {
    Log::Error("Coroutine couldn't be started because the game object '" + name() +
               "' is inactive!");
    return {};
  }
  return Engine::Get().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
  // A handle to another component's coroutine, or an empty one, is ignored.
  if (handle && handle.state()->owner.get() == this)
    Engine::Get().routines().Stop(handle);
}

void Component::StopCoroutine(const Routine& routine) {
  Engine::Get().routines().Stop(this, routine);
}

void Component::StopAllCoroutines() {
  Engine::Get().routines().StopAll(this);
}

}  // namespace engine
