// Callbacks with identity: "the same function on the same object" compares equal.
//
// Events, one-time next-frame calls and unsubscription find a callback again by comparing it, so
// a callback is bound from an object and a member function (or is a free function) and compares
// by both. A callback bound to an engine object holds its id (slot and generation) and compares
// by that id, never by the object's address: an object made later at the same address is another
// object, so a subscriber that died without leaving never hides a newcomer's subscription. Such a
// callback is never called once its object is gone. Lambdas are allowed where nothing needs to
// find them again: each wrapped lambda is equal only to its own copies.
//
//   Callback<void(bool)> call(this, &PauseManager::OnApplicationPause);
//   Callback<void()> once = Callback<void()>::FromLambda([] { ... });
//   Callback<void()> owned = Callback<void()>::Bind(this, [this] { ... });
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/exception.h"
#include "engine/object.h"

namespace engine {

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  // An empty callback: calling it raises a NullReferenceException.
  Callback() = default;
  Callback(std::nullptr_t) {}

  Callback(R (*function)(Args...)) {
    if (!function)
      return;
    invoke_ = function;
    StoreFunction(function);
  }

  // A member function of `object`; the method may belong to one of its base classes.
  template <class T, class U>
  requires std::is_base_of_v<U, T> Callback(T* object, R (U::*method)(Args...)) {
    if (!object || !method)
      return;
    U* self = object;
    invoke_ = [self, method](Args... args) -> R {
      return (self->*method)(std::forward<Args>(args)...);
    };
    key_object_ = self;
    StoreFunction(method);
    BindOwner(object);
  }

  template <class T, class U>
  requires std::is_base_of_v<U, T> Callback(const T* object, R (U::*method)(Args...) const) {
    if (!object || !method)
      return;
    const U* self = object;
    invoke_ = [self, method](Args... args) -> R {
      return (self->*method)(std::forward<Args>(args)...);
    };
    key_object_ = self;
    StoreFunction(method);
    BindOwner(object);
  }

  // A callable with its own identity: equal only to copies of this callback.
  template <class F>
  static Callback FromLambda(F&& function) {
    Callback c;
    c.invoke_ = std::function<R(Args...)>(std::forward<F>(function));
    c.unique_ = NextUnique();
    return c;
  }

  // A callable tied to an engine object: never called once `owner` is gone.
  template <class T, class F>
  static Callback Bind(T* owner, F&& function) {
    Callback c = FromLambda(std::forward<F>(function));
    c.BindOwner(owner);
    return c;
  }

  // Whether a function is held (a held function may still belong to a destroyed object).
  explicit operator bool() const { return static_cast<bool>(invoke_); }
  bool empty() const { return !invoke_; }
  // Whether calling it would run something: not empty, and its object (if any) still exists.
  bool IsAlive() const { return invoke_ && !OwnerGone(); }
  // The engine object it is bound to; an empty id when it is bound to none.
  ObjectId owner() const { return has_owner_ ? owner_ : ObjectId{}; }

  // Calls the function. A callback whose object is gone does nothing and returns R's default.
  R operator()(Args... args) const {
    if (!invoke_)
      throw NullReferenceException();
    if (OwnerGone()) {
      if constexpr (std::is_void_v<R>) {
        return;
      } else {
        return R{};
      }
    }
    return invoke_(std::forward<Args>(args)...);
  }

  // Whether it is bound to an engine object that no longer exists.
  bool OwnerGone() const { return has_owner_ && !Object::IsAlive(owner_); }

  friend bool operator==(const Callback& a, const Callback& b) {
    if (a.empty() || b.empty())
      return a.empty() && b.empty();
    if (a.unique_ != b.unique_ || a.has_owner_ != b.has_owner_)
      return false;
    // An engine object is known by its id; other objects only by their address.
    const bool same_object = a.has_owner_ ? a.owner_ == b.owner_ : a.key_object_ == b.key_object_;
    return same_object && a.function_size_ == b.function_size_ &&
           std::memcmp(a.function_.data(), b.function_.data(), a.function_size_) == 0;
  }

 private:
  template <class P>
  void StoreFunction(P pointer) {
    static_assert(sizeof(P) <= sizeof(function_), "function pointer too large");
    std::memcpy(function_.data(), &pointer, sizeof(P));
    function_size_ = sizeof(P);
  }

  template <class T>
  void BindOwner(const T* object) {
    if constexpr (std::is_base_of_v<Object, T>) {
      owner_ = object->id();
      has_owner_ = true;
    }
  }

  static uint64_t NextUnique() {
    static std::atomic<uint64_t> counter{0};
    return ++counter;
  }

  std::function<R(Args...)> invoke_;
  const void* key_object_ = nullptr;  // identity of an object that is not an engine object
  std::array<unsigned char, 16> function_{};
  size_t function_size_ = 0;
  uint64_t unique_ = 0;  // non-zero for wrapped lambdas
  ObjectId owner_;
  bool has_owner_ = false;
};

}  // namespace engine
