/*
 * Turns method names fired by animation clips into calls on whoever registered for them. A clip
 * event finds its method through the table from namedMethods, and the method forwards to the
 * static event, to a slot of AnimatorEventTargets or to its own object. The component keeps no
 * state of its own, so any number of objects can carry it.
 */
#include "story/relay/on_animator_events.h"

#include "engine/objects/game_object.h"
#include "engine/objects/named_methods.h"
#include "story/relay/animator_event_targets.h"

namespace Bomsel {
namespace {

// The check comes at call time because a slot may be unfilled or outlive its controller.
void CallIfAlive(const engine::Callback<void()>& target) {
  if (target.IsAlive())
    target();
}

}  // namespace

void OnAnimatorEvents::EventAnimEnded() {
  OnAnimationEnded.Invoke();
}

void OnAnimatorEvents::MainMenuBookPageMiddlePos() {
  CallIfAlive(AnimatorEventTargets::mainMenuBookMiddlePos);
}

// Both slots are tried, not the first that answers, because the same clip event serves two
// controllers.
void OnAnimatorEvents::Scene7_CloudOpened() {
  CallIfAlive(AnimatorEventTargets::entityControllerCloudOpened);
  CallIfAlive(AnimatorEventTargets::scene12CloudOpened);
}

void OnAnimatorEvents::Scene7_CloudFinish() {
  gameObject().SetActive(false);
}

void OnAnimatorEvents::Scene8_MenuEnded() {
  CallIfAlive(AnimatorEventTargets::scene8PodnosMenuEnded);
}

// This slot's callback takes the object as an argument, so it can't go through CallIfAlive and
// repeats the check itself.
void OnAnimatorEvents::Scene8_MenuEndedClosed() {
  if (AnimatorEventTargets::scene8MenuClosed.IsAlive())
    AnimatorEventTargets::scene8MenuClosed(gameObject());
}

void OnAnimatorEvents::Scene5_TurnTable() {
  // The lookup goes by interface, so this code needs no knowledge of the concrete table class; an
  // object without one is skipped.
  if (ITurnTableFace* table = gameObject().GetComponent<ITurnTableFace>())
    table->ShowCurrentFace();
}

const engine::NamedMethods* OnAnimatorEvents::namedMethods() const {
  // Built on the first call and shared by all instances, so the returned pointer stays valid. The
  // strings are what clips call by: renaming a method in C++ must leave its string as it is, or
  // the clips' events no longer find it.
  static const engine::NamedMethods methods =
      engine::NamedMethods("OnAnimatorEvents")
          .Method("EventAnimEnded", &OnAnimatorEvents::EventAnimEnded)
          .Method("MainMenuBookPageMiddlePos", &OnAnimatorEvents::MainMenuBookPageMiddlePos)
          .Method("Scene7_CloudOpened", &OnAnimatorEvents::Scene7_CloudOpened)
          .Method("Scene7_CloudFinish", &OnAnimatorEvents::Scene7_CloudFinish)
          .Method("Scene8_MenuEnded", &OnAnimatorEvents::Scene8_MenuEnded)
          .Method("Scene8_MenuEndedClosed", &OnAnimatorEvents::Scene8_MenuEndedClosed)
          .Method("Scene5_TurnTable", &OnAnimatorEvents::Scene5_TurnTable);
  return &methods;
}

}  // namespace Bomsel
