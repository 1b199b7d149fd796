/*
 * Passes a component's questions to its game object and its coroutines to the scheduler, which
 * gets the component as their owner.
 */
#include "engine/objects/component.h"

#include "engine/current.h"
#include "engine/log.h"
#include "engine/objects/change_counts.h"
#include "engine/objects/game_object.h"
#include "engine/objects/world.h"
#include "engine/time/routine_scheduler.h"

namespace engine {

Component::~Component() {
  // Only a component whose routines are still linked to it has any to end.
  if (routines_ && Current<RoutineScheduler>::Exists())
    RoutineScheduler::Current().StopAll(this, RoutineStatus::OwnerLost);
}

Transform& Component::transform() const {
  return game_object_->transform();
}

const std::string& Component::name() const {
  return game_object_->name();
}

void Component::set_enabled(bool enabled) {
  // Setting the same value must not outdate kept answers.
  if (enabled_ == enabled)
    return;
  enabled_ = enabled;
  // Both counts grow before the world is told, so an answer kept under the old counts is not
  // reused during that call.
  LayoutChanges::Count();
  SwitchChanges::Count();
  World::Current().ComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroy_requested_ && game_object_->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  // Only the object's activity is tested, not enabled_, so a disabled component on an active
  // object can still start a routine.
  if (!game_object_->activeInHierarchy()) {
    Log::Error("Coroutine couldn't be started because the game object '" + name() +
               "' is inactive!");
    return {};
  }
  return RoutineScheduler::Current().Start(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
  // An empty handle, or one owned by another component, is ignored.
  if (handle && handle.state()->owner.get() == this)
    RoutineScheduler::Current().Stop(handle);
}

void Component::StopCoroutine(const Routine& routine) {
  RoutineScheduler::Current().Stop(this, routine);
}

void Component::StopAllCoroutines() {
  RoutineScheduler::Current().StopAll(this);
}

}  // namespace engine
