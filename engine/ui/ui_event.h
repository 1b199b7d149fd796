// A list of listeners that a user-interface element calls when something happens to it.
//
// Listeners are callbacks with identity, so a listener added as "this method on this object" is
// removed again by an equal callback built anew. They are called in the order they were added
// (a listener added twice is called twice). Invoke calls the listeners present when it began;
// one added or removed by a listener takes effect from the next Invoke. A listener's exception
// is not caught: it ends the Invoke and reaches its caller, as with any other call.
//
//   button->onClick.AddListener(engine::Callback<void()>(this, &Menu::OnPlay));
//   toggle->onValueChanged.Invoke(true);
#pragma once

#include <vector>

#include "engine/callback.h"

namespace engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = Callback<void(Args...)>;

  // Appends `listener`; an empty callback is ignored.
  void AddListener(const Listener& listener) {
    if (listener.empty())
      return;
    listeners_.push_back(listener);
  }

  // Removes every listener equal to `listener`.
  void RemoveListener(const Listener& listener) {
    std::erase_if(listeners_, [&](const Listener& l) { return l == listener; });
  }

  void RemoveAllListeners() { listeners_.clear(); }

  void Invoke(Args... args) {
    // A copy, so listeners may change the list while they are called.
    const std::vector<Listener> calls = listeners_;
    for (const Listener& call : calls)
      call(args...);
  }

  int listenerCount() const { return static_cast<int>(listeners_.size()); }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
