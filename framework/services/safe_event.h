// An event whose subscribers are called one by one, each failure logged instead of passed on.
//
// The engine's event (engine/event.h) with the framework's options: each subscriber is held once,
// and a failing subscriber is reported through Utils::LogException with the prefix "SafeEvent"
// (or the event's own) before the next one is called. Its rule is the engine event's: subscribers
// run in the order they subscribed; one whose object is gone or that was removed before its turn
// is skipped; one added during a raise is reached by the same raise.
//
//   static Kelvo::SafeEvent<void(bool)> OnPause;
//   OnPause += engine::Callback<void(bool)>(this, &Audio::OnPause);
//   OnPause.Invoke(true);
#pragma once

#include <string_view>

#include "engine/callback.h"
#include "engine/event.h"
#include "framework/services/utils.h"

namespace Kelvo {

// The framework's event options: failures go through Utils::LogException under `log_prefix`.
constexpr engine::EventOptions FrameworkEventOptions(std::string_view log_prefix) {
  return {.failure = engine::SubscriberFailure::LogAndSkip,
          .log_prefix = log_prefix,
          .report = &Utils::LogException,
          .subscribers = engine::Subscribers::HeldOnce};
}

template <class Signature>
class SafeEvent;  // only callbacks returning nothing can be events

template <class... Args>
class SafeEvent<void(Args...)> : public engine::Event<void(Args...)> {
 public:
  using Call = engine::Callback<void(Args...)>;

  SafeEvent() : engine::Event<void(Args...)>(FrameworkEventOptions("SafeEvent")) {}
  SafeEvent(const Call& call) : SafeEvent() { this->Add(call); }
  // An event whose subscribers' failures are logged under `log_prefix` instead of "SafeEvent".
  explicit SafeEvent(std::string_view log_prefix)
      : engine::Event<void(Args...)>(FrameworkEventOptions(log_prefix)) {}
};

}  // namespace Kelvo
