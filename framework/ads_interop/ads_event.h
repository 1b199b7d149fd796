// An event of the ads facade: subscribed and unsubscribed from any thread, raised on the main
// thread, each subscriber called in its own guard.
//
// A failing subscriber is logged through Utils::LogException with the prefix "AdsInterop" and the
// next one is called, so one broken listener of an ad's close cannot keep a held scene switch or
// the ad pause from ending. A subscriber is held once; a raise calls the subscribers present when
// it began, in the order they subscribed.
//
//   AdsInterop::OnInterstitialClosed += engine::Callback<void()>(this, &Loader::Resume);
//   AdsInterop::OnInterstitialClosed.Invoke();
#pragma once

#include <exception>
#include <mutex>
#include <vector>

#include "engine/callback.h"
#include "framework/services/utils.h"

namespace Kelvo::ADS {

template <class Signature>
class AdsEvent;  // only callbacks returning nothing can be events

template <class... Args>
class AdsEvent<void(Args...)> {
 public:
  using Call = engine::Callback<void(Args...)>;

  // Appends `call` unless it is empty or already subscribed.
  void Add(const Call& call) {
    if (call.empty())
      return;
    std::lock_guard lock(mutex_);
    for (const Call& c : list_) {
      if (c == call)
        return;
    }
    list_.push_back(call);
  }

  void Remove(const Call& call) {
    std::lock_guard lock(mutex_);
    std::erase(list_, call);
  }

  AdsEvent& operator+=(const Call& call) {
    Add(call);
    return *this;
  }
  AdsEvent& operator-=(const Call& call) {
    Remove(call);
    return *this;
  }

  int count() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(list_.size());
  }

  void Invoke(Args... args) const {
    std::vector<Call> calls;
    {
      std::lock_guard lock(mutex_);
      calls = list_;
    }
    for (const Call& call : calls) {
      try {
        call(args...);
      } catch (const std::exception& e) {
        Utils::LogException(e, "AdsInterop");
      }
    }
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Call> list_;
};

}  // namespace Kelvo::ADS
