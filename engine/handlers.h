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

#include "engine/objects/component_type.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"

namespace engine {

// Handles gathered before they are used (so that what they stand for may change meanwhile), the
// first `kInPlace` kept in place: the few a call gathers cost no allocation.
template <class T, size_t kInPlace>
class InPlaceHandles {
 public:
  void push_back(T* object) {
    if (size_ < kInPlace) {
      in_place_[size_] = object;
    } else {
      if (more_.empty())
        more_.assign(in_place_.begin(), in_place_.end());
      more_.emplace_back(object);
    }
    ++size_;
  }
  bool empty() const { return size_ == 0; }
  size_t size() const { return size_; }
  const Handle<T>* begin() const { return more_.empty() ? in_place_.data() : more_.data(); }
  const Handle<T>* end() const { return begin() + size_; }

 private:
  std::array<Handle<T>, kInPlace> in_place_{};
  std::vector<Handle<T>> more_;  // all of them, once there are more than kInPlace
  size_t size_ = 0;
};

// The handlers found on an object. The few an object has are kept in place, so a pointer resting
// on an object costs no allocation a frame.
using HandlerHandles = InPlaceHandles<Component, 4>;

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
  if (!object)
    return;  // a pointer over nothing is told to nobody, each frame: no list is made for it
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
