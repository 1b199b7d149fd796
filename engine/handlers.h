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

#include <array>
#include <cstddef>
#include <vector>

#include "engine/component_type.h"
#include "engine/game_object.h"
#include "engine/object.h"

namespace engine {

// The handlers found on an object, as handles. The few an object has are kept in place, so a
// pointer resting on an object costs no allocation a frame.
class HandlerHandles {
 public:
  void push_back(Component* component) {
    if (size_ < kInPlace) {
      in_place_[size_] = component;
    } else {
      if (more_.empty())
        more_.assign(in_place_.begin(), in_place_.end());
      more_.emplace_back(component);
    }
    ++size_;
  }
  bool empty() const { return size_ == 0; }
  size_t size() const { return size_; }
  const Handle<Component>* begin() const { return more_.empty() ? in_place_.data() : more_.data(); }
  const Handle<Component>* end() const { return begin() + size_; }

 private:
  static constexpr size_t kInPlace = 4;
  std::array<Handle<Component>, kInPlace> in_place_{};
  std::vector<Handle<Component>> more_;  // all of them, once there are more than kInPlace
  size_t size_ = 0;
};

template <class H>
HandlerHandles HandlersOn(const GameObject* object) {
  HandlerHandles handlers;
  if (object) {
    for (const auto& component : object->components()) {
      if (ComponentAs<H>(component.get()) && component->isActiveAndEnabled())
        handlers.push_back(component.get());
    }
  }
  return handlers;
}

// Whether the object has an active, enabled component implementing H.
template <class H>
bool HasHandler(const GameObject* object) {
  if (!object)
    return false;
  for (const auto& component : object->components()) {
    if (ComponentAs<H>(component.get()) && component->isActiveAndEnabled())
      return true;
  }
  return false;
}

// Logs the exception being handled (inside a catch block) as the engine logs a failing hook.
void LogCaughtException();

template <class H, class F>
void SendToHandlers(const GameObject* object, F&& call) {
  const HandlerHandles handlers = HandlersOn<H>(object);
  for (const Handle<Component>& handle : handlers) {
    Component* component = handle.get();
    if (!component || !component->isActiveAndEnabled())
      continue;
    try {
      call(*ComponentAs<H>(component));
    } catch (...) {
      LogCaughtException();
    }
  }
}

}  // namespace engine
