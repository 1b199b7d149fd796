// Calls to the components of an object that implement a handler interface: pointer, mouse and
// trigger events.
//
// The handlers are the object's active, enabled components implementing H, gathered before any
// is called so that a handler may change the object's components; one destroyed or switched off
// before its turn is skipped. Handlers are game code: an exception is logged and the others
// still hear the event.
//
//   SendToHandlers<IMouseHandler>(hit, [](IMouseHandler& h) { h.OnMouseDown(); });
#pragma once

#include <vector>

#include "engine/game_object.h"
#include "engine/object.h"

namespace engine {

template <class H>
std::vector<Handle<Component>> HandlersOn(const GameObject* object) {
  std::vector<Handle<Component>> handlers;
  if (!object)
    return handlers;
  for (const auto& component : object->components()) {
    if (dynamic_cast<H*>(component.get()) && component->isActiveAndEnabled())
      handlers.emplace_back(component.get());
  }
  return handlers;
}

// Logs the exception being handled (inside a catch block) as the engine logs a failing hook.
void LogCaughtException();

template <class H, class F>
void SendToHandlers(const GameObject* object, F&& call) {
  for (const Handle<Component>& handle : HandlersOn<H>(object)) {
    Component* component = handle.get();
    if (!component || !component->isActiveAndEnabled())
      continue;
    try {
      call(*dynamic_cast<H*>(component));
    } catch (...) {
      LogCaughtException();
    }
  }
}

}  // namespace engine
