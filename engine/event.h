// Events: an ordered list of subscribers (callbacks with identity) that the owner raises.
//
// The one rule of every raise: subscribers run in the order they subscribed; one whose object is
// gone, or that was removed before its turn, is skipped; one added during the raise is reached by
// the same raise. A subscriber whose object is gone is dropped from the list.
//
// Options, fixed when the event is made (EventOptions):
//   - failure: a failing subscriber is reported with the event's prefix and the next one runs
//     (LogAndSkip), or its exception leaves the raise and the later ones do not run (PassOn);
//   - subscribers: an equal callback subscribed again is ignored (HeldOnce) or held again and
//     called again (Repeatable); Remove takes out every equal one either way.
// ThreadSafeEvent takes subscriptions and removals from any thread; it is raised, counted and
// searched on the main thread (which alone may read whether an object still exists).
//
//   engine::Event<void(bool)> on_pause;               // LogAndSkip, HeldOnce
//   on_pause += engine::Callback<void(bool)>(this, &Music::OnPause);
//   on_pause.Invoke(true);
//   engine::ThreadSafeEvent<void()> on_closed({.log_prefix = "Ads"});
#pragma once

#include <cstddef>
#include <exception>
#include <mutex>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/callback.h"
#include "engine/exception.h"

namespace engine {

// What a subscriber's exception does to a raise.
enum class SubscriberFailure {
  LogAndSkip,  // reported with the event's prefix; the next subscriber runs
  PassOn,      // leaves the raise; the later subscribers do not run
};

// Whether an equal callback can be subscribed more than once.
enum class Subscribers { HeldOnce, Repeatable };

// Reports a subscriber's exception that an event caught.
using FailureReport = void (*)(const std::exception& failure, std::string_view prefix);

// The engine log's report: the exception's short type name, and the prefix before its message.
void LogSubscriberFailure(const std::exception& failure, std::string_view prefix);

struct EventOptions {
  SubscriberFailure failure = SubscriberFailure::LogAndSkip;
  std::string_view log_prefix = "Event";
  FailureReport report = &LogSubscriberFailure;
  Subscribers subscribers = Subscribers::HeldOnce;
};

// The lock of an event that lives on the main thread alone.
struct NoLock {
  void lock() {}
  void unlock() {}
};

template <class Signature, class Lock = NoLock>
class Event;  // only callbacks returning nothing can be events

template <class Lock, class... Args>
class Event<void(Args...), Lock> {
 public:
  using Call = Callback<void(Args...)>;

  Event() = default;
  explicit Event(EventOptions options) : options_(options) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() {
    for (Walk* walk = walk_; walk; walk = walk->outer_)
      walk->event_gone_ = true;
  }

  // Appends `call` (an empty callback is ignored; an equal one too when subscribers are held
  // once). One that left during the raise in progress and comes back keeps its old place, so
  // that raise does not call it twice.
  void Add(const Call& call) {
    if (call.empty())
      return;
    std::lock_guard lock(lock_);
    if constexpr (std::is_same_v<Lock, NoLock>)
      DropGoneLocked();  // off the main thread nobody may ask whether an object exists
    if (options_.subscribers == Subscribers::HeldOnce) {
      for (Entry& e : entries_) {
        if (e.call == call) {
          e.removed = false;
          return;
        }
      }
    }
    entries_.push_back({call, false});
  }

  // Removes every subscriber equal to `call`; nothing when there is none.
  void Remove(const Call& call) {
    std::lock_guard lock(lock_);
    for (Entry& e : entries_) {
      if (e.call == call)
        e.removed = true;
    }
    CompactLocked();
  }

  void Clear() {
    std::lock_guard lock(lock_);
    for (Entry& e : entries_)
      e.removed = true;
    CompactLocked();
  }

  Event& operator+=(const Call& call) {
    Add(call);
    return *this;
  }
  Event& operator-=(const Call& call) {
    Remove(call);
    return *this;
  }

  // Whether `call` is subscribed and its object still exists.
  bool Contains(const Call& call) const {
    std::lock_guard lock(lock_);
    for (const Entry& e : entries_) {
      if (!e.removed && e.call == call && !e.call.OwnerGone())
        return true;
    }
    return false;
  }

  // The subscribers a raise would call now.
  int count() const {
    std::lock_guard lock(lock_);
    int n = 0;
    for (const Entry& e : entries_)
      n += !e.removed && !e.call.OwnerGone();
    return n;
  }
  explicit operator bool() const { return count() > 0; }

  // Those subscribers, in their order.
  std::vector<Call> Calls() const {
    std::lock_guard lock(lock_);
    std::vector<Call> calls;
    for (const Entry& e : entries_) {
      if (!e.removed && !e.call.OwnerGone())
        calls.push_back(e.call);
    }
    return calls;
  }

  // Calls every subscriber with the arguments, by the rule above. A subscriber may destroy the
  // event itself (a button whose click unloads its scene): the raise then ends after it.
  void Invoke(Args... args) {
    const EventOptions options = options_;
    Walk walk(*this);
    for (size_t i = 0;; ++i) {
      Call call;
      {
        std::lock_guard lock(lock_);
        if (i >= entries_.size())
          break;
        Entry& e = entries_[i];
        if (e.removed)
          continue;
        if (e.call.OwnerGone()) {
          e.removed = true;
          continue;
        }
        call = e.call;  // a copy: the list may grow during the call
      }
      CallOne(options, call, args...);
      if (walk.event_gone())
        return;
    }
  }

  // Calls every subscriber once and leaves the event empty; subscriptions made during the calls
  // land in the emptied event and are not called now.
  void InvokeAndClear(Args... args) {
    std::vector<Entry> detached;
    {
      std::lock_guard lock(lock_);
      detached.swap(entries_);
    }
    const EventOptions options = options_;  // the event may go during the calls
    for (const Entry& e : detached) {
      if (!e.removed && !e.call.OwnerGone())
        CallOne(options, e.call, args...);
    }
  }

 private:
  struct Entry {
    Call call;
    bool removed;
  };

  // The raises in progress, innermost first. The last one to end drops the entries removed
  // meanwhile, also when a subscriber's exception passes on; none touches an event that a
  // subscriber destroyed.
  class Walk {
   public:
    explicit Walk(Event& event) : event_(event) {
      std::lock_guard lock(event_.lock_);
      outer_ = event_.walk_;
      event_.walk_ = this;
    }
    ~Walk() {
      if (event_gone_)
        return;
      std::lock_guard lock(event_.lock_);
      event_.walk_ = outer_;
      event_.CompactLocked();
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    bool event_gone() const { return event_gone_; }

   private:
    friend class Event;
    Event& event_;
    Walk* outer_ = nullptr;
    bool event_gone_ = false;
  };

  // Entries are only marked while a raise walks the list, so its positions stay put.
  void CompactLocked() {
    if (!walk_)
      std::erase_if(entries_, [](const Entry& e) { return e.removed; });
  }

  void DropGoneLocked() {
    for (Entry& e : entries_) {
      if (e.call.OwnerGone())
        e.removed = true;
    }
    CompactLocked();
  }

  static void CallOne(const EventOptions& options, const Call& call, Args&... args) {
    if (options.failure == SubscriberFailure::PassOn) {
      call(args...);
      return;
    }
    try {
      call(args...);
    } catch (const std::exception& e) {
      options.report(e, options.log_prefix);
    } catch (...) {
      options.report(Exception("a non-standard exception was thrown"), options.log_prefix);
    }
  }

  EventOptions options_;
  mutable Lock lock_;
  std::vector<Entry> entries_;
  Walk* walk_ = nullptr;
};

// An event whose subscriptions may come from any thread; raised on the main thread.
template <class Signature>
using ThreadSafeEvent = Event<Signature, std::mutex>;

}  // namespace engine
