// An event of the ads facade: subscribed and unsubscribed from any thread, raised on the main
// thread, each subscriber called in its own guard.
//
// The engine's thread-safe event (engine/event.h) with the facade's options: a subscriber is held
// once, and a failing one is logged through Utils::LogException with the prefix "AdsInterop"
// before the next one is called, so one broken listener of an ad's close cannot keep a held scene
// switch or the ad pause from ending. Its rule is the engine event's: subscribers run in the
// order they subscribed; one whose object is gone or that was removed before its turn is skipped;
// one added during a raise is reached by the same raise.
//
//   AdsInterop::OnInterstitialClosed += engine::Callback<void()>(this, &Loader::Resume);
//   AdsInterop::OnInterstitialClosed.Invoke();
#pragma once

#include "engine/event.h"
#include "framework/services/safe_event.h"

namespace Kelvo::ADS {

template <class Signature>
class AdsEvent : public engine::ThreadSafeEvent<Signature> {
 public:
  AdsEvent() : engine::ThreadSafeEvent<Signature>(FrameworkEventOptions("AdsInterop")) {}
};

}  // namespace Kelvo::ADS
