// A list of listeners that a user-interface element calls when something happens to it.
//
// Listeners are callbacks with identity, so a listener added as "this method on this object" is
// removed again by an equal callback built anew. It is the engine's event (engine/event.h) with
// its one rule: listeners run in the order they were added; one whose object is gone or that was
// removed before its turn is skipped; one added during an Invoke is reached by the same Invoke.
// A listener added twice is called twice, and a listener's exception is not caught: it ends the
// Invoke and reaches its caller, as with any other call.
//
//   button->onClick.AddListener(engine::Callback<void()>(this, &Menu::OnPlay));
//   toggle->onValueChanged.Invoke(true);
#pragma once

#include "engine/callback.h"
#include "engine/event.h"

namespace engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = Callback<void(Args...)>;

  UIEvent() = default;
  // A copy (of a copied element, engine/objects/clone.h) holds the same listeners.
  UIEvent(const UIEvent& other) {
    for (const Listener& listener : other.event_.Calls())
      event_.Add(listener);
  }
  UIEvent& operator=(const UIEvent&) = delete;

  // Appends `listener`; an empty callback is ignored.
  void AddListener(const Listener& listener) { event_.Add(listener); }
  // Removes every listener equal to `listener`.
  void RemoveListener(const Listener& listener) { event_.Remove(listener); }
  void RemoveAllListeners() { event_.Clear(); }

  void Invoke(Args... args) { event_.Invoke(args...); }

  int listenerCount() const { return event_.count(); }

  // Removes every listener for which `matches(listener)` holds.
  template <class Predicate>
  void RemoveListenersIf(Predicate matches) {
    for (const Listener& listener : event_.Calls()) {
      if (matches(listener))
        event_.Remove(listener);
    }
  }

 private:
  Event<void(Args...)> event_{
      {.failure = SubscriberFailure::PassOn, .subscribers = Subscribers::Repeatable}};
};

}  // namespace engine
