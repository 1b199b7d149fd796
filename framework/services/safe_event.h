// An event whose subscribers are called one by one, each failure logged instead of passed on.
//
// Subscribers are callbacks with identity (the same function on the same object is the same
// subscriber) and are held at most once, in the order they subscribed. A subscriber whose object
// is gone is skipped. While an event is raised, every subscriber present when the raise began
// and not removed before its turn is called, even when an earlier one removes itself; one
// added during the raise is reached by the same raise.
//
//   static Kelvo::SafeEvent<void(bool)> OnPause;
//   OnPause += engine::Callback<void(bool)>(this, &Audio::OnPause);
//   OnPause.Invoke(true);
#pragma once

#include <cstddef>
#include <exception>
#include <utility>
#include <vector>

#include "engine/callback.h"
#include "framework/services/utils.h"

namespace Kelvo {

template <class Signature>
class SafeEvent;  // only callbacks returning nothing can be events

template <class... Args>
class SafeEvent<void(Args...)> {
 public:
  using Call = engine::Callback<void(Args...)>;

  SafeEvent() = default;
  SafeEvent(Call call) { Add(call); }
  // An event whose subscribers' failures are logged under `log_prefix` instead of "SafeEvent".
  explicit SafeEvent(const char* log_prefix) : prefix_(log_prefix) {}

  // Appends `call` unless it is empty or already subscribed. A subscriber that left during the
  // raise in progress and comes back keeps its old place, so that raise does not call it twice.
  void Add(const Call& call) {
    if (call.empty())
      return;
    for (Entry& e : list_) {
      if (e.call == call) {
        e.removed = false;
        return;
      }
    }
    list_.push_back({call, false});
  }

  // Removes `call` when it is subscribed.
  void Remove(const Call& call) {
    for (size_t i = 0; i < list_.size(); ++i) {
      if (!list_[i].removed && list_[i].call == call) {
        if (walking_ > 0) {
          list_[i].removed = true;  // the walk in progress skips it; compacted when it ends
        } else {
          list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return;
      }
    }
  }

  SafeEvent& operator+=(const Call& call) {
    Add(call);
    return *this;
  }
  SafeEvent& operator-=(const Call& call) {
    Remove(call);
    return *this;
  }

  bool Contains(const Call& call) const {
    for (const Entry& e : list_) {
      if (!e.removed && e.call == call)
        return true;
    }
    return false;
  }

  // Whether there is at least one subscriber.
  explicit operator bool() const { return count() > 0; }
  int count() const {
    int n = 0;
    for (const Entry& e : list_)
      n += !e.removed;
    return n;
  }

  // Calls every subscriber with the arguments; a subscriber's exception is logged with the
  // prefix "SafeEvent" and the next subscriber is called.
  void Invoke(Args... args) {
    Walk walk(*this);
    for (size_t i = 0; i < list_.size(); ++i) {
      if (list_[i].removed)
        continue;
      Call call = list_[i].call;  // a copy: the list may grow during the call
      CallGuarded(call, args...);
    }
  }

  // Calls every subscriber once and leaves the event empty; subscriptions made during the calls
  // land in the emptied event and are not called now.
  void InvokeAndClear(Args... args) {
    if (list_.empty())
      return;
    std::vector<Entry> detached;
    detached.swap(list_);
    for (const Entry& e : detached) {
      if (!e.removed)
        CallGuarded(e.call, args...);
    }
  }

  void Clear() {
    if (walking_ > 0) {
      for (Entry& e : list_)
        e.removed = true;
    } else {
      list_.clear();
    }
  }

 private:
  struct Entry {
    Call call;
    bool removed;
  };

  // Counts nested raises; the last one to end drops the entries removed meanwhile.
  class Walk {
   public:
    explicit Walk(SafeEvent& event) : event_(event) { ++event_.walking_; }
    ~Walk() {
      if (--event_.walking_ == 0) {
        std::erase_if(event_.list_, [](const Entry& e) { return e.removed; });
      }
    }

   private:
    SafeEvent& event_;
  };

  void CallGuarded(const Call& call, Args&... args) const {
    try {
      call(args...);
    } catch (const std::exception& e) {
      Utils::LogException(e, prefix_);
    } catch (...) {
      Utils::LogException(engine::Exception("a non-standard exception was thrown"), prefix_);
    }
  }

  std::vector<Entry> list_;
  int walking_ = 0;
  const char* prefix_ = "SafeEvent";
};

}  // namespace Kelvo
