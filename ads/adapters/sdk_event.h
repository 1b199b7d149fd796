// An event of an ad network's SDK, as the adapters meet it: handlers are added and removed from
// any thread, and the SDK raises it on whichever thread it calls from (its own, often). A raise
// calls the handlers that were there when it began, outside the lock, so a handler may add or
// remove handlers.
//
//   SdkEvent<const std::string&> OnAdFailedToLoad;
//   const SdkEvent<const std::string&>::Id id =
//       view->OnAdFailedToLoad.Add([agent](const std::string& why) { ... });
//   view->OnAdFailedToLoad.Remove(id);
//   OnAdFailedToLoad.Raise("No fill");             // the SDK's side
//
// SdkSubscriptions keeps what one object added, to take it all back at once: when the ad object
// it listens to is replaced, and when the object goes.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace Kelvo::ADS::Adapters {

template <class... Args>
class SdkEvent {
 public:
  using Handler = std::function<void(Args...)>;
  // Names one handler for Remove; 0 names none.
  using Id = uint64_t;

  Id Add(Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_.emplace_back(++last_id_, std::move(handler));
    return last_id_;
  }
  void Remove(Id id) {
    std::lock_guard lock(mutex_);
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    handlers_.clear();
  }
  size_t count() const {
    std::lock_guard lock(mutex_);
    return handlers_.size();
  }

  void Raise(Args... args) const {
    std::vector<std::pair<Id, Handler>> handlers;
    {
      std::lock_guard lock(mutex_);
      handlers = handlers_;
    }
    for (const auto& [id, handler] : handlers)
      handler(args...);
  }

 private:
  mutable std::mutex mutex_;
  Id last_id_ = 0;
  std::vector<std::pair<Id, Handler>> handlers_;
};

// A question the SDK asks its client (should this ad be shown now?): one answer at a time, set
// and cleared from any thread; without one the SDK takes `fallback`.
template <class... Args>
class SdkQuery {
 public:
  using Answer = std::function<bool(Args...)>;

  void Set(Answer answer) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(answer);
  }
  bool Ask(bool fallback, Args... args) const {
    Answer answer;
    {
      std::lock_guard lock(mutex_);
      answer = answer_;
    }
    return answer ? answer(args...) : fallback;
  }

 private:
  mutable std::mutex mutex_;
  Answer answer_;
};

// The handlers one object added to SDK events. The events' owners must outlive RemoveAll (hold
// the ad object in a member declared before the subscriptions).
class SdkSubscriptions {
 public:
  SdkSubscriptions() = default;
  ~SdkSubscriptions() { RemoveAll(); }
  SdkSubscriptions(const SdkSubscriptions&) = delete;
  SdkSubscriptions& operator=(const SdkSubscriptions&) = delete;

  template <class... Args, class F>
  void Add(SdkEvent<Args...>& event, F&& handler) {
    const typename SdkEvent<Args...>::Id id = event.Add(std::forward<F>(handler));
    removals_.push_back([&event, id] { event.Remove(id); });
  }
  void RemoveAll() {
    for (const std::function<void()>& remove : removals_)
      remove();
    removals_.clear();
  }

 private:
  std::vector<std::function<void()>> removals_;
};

}  // namespace Kelvo::ADS::Adapters
