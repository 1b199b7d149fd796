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
#include <utility>

#include "engine/exception.h"
#include "engine/objects/object.h"

namespace engine {

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  // An empty callback: calling it raises a NullReferenceException.
  Callback() = default;
  Callback(std::nullptr_t) {}

  Callback(const Callback&) = default;
  Callback& operator=(const Callback&) = default;
  // A callback moved from is empty, whatever it held.
  Callback(Callback&& other) noexcept { *this = std::move(other); }
  Callback& operator=(Callback&& other) noexcept {
    if (this == &other)
      return *this;
    call_member_ = std::exchange(other.call_member_, nullptr);
    invoke_ = std::move(other.invoke_);
    other.invoke_ = nullptr;
    key_object_ = other.key_object_;
    function_ = other.function_;
    function_size_ = other.function_size_;
    unique_ = other.unique_;
    owner_ = other.owner_;
    has_owner_ = other.has_owner_;
    return *this;
  }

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
    key_object_ = self;
    StoreFunction(method);
    call_member_ = &CallMember<U, R (U::*)(Args...)>;
    BindOwner(object);
  }

  template <class T, class U>
  requires std::is_base_of_v<U, T> Callback(const T* object, R (U::*method)(Args...) const) {
    if (!object || !method)
      return;
    const U* self = object;
    key_object_ = self;
    StoreFunction(method);
    call_member_ = &CallMember<const U, R (U::*)(Args...) const>;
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
  explicit operator bool() const { return !empty(); }
  bool empty() const { return !call_member_ && !invoke_; }
  // Whether calling it would run something: not empty, and its object (if any) still exists.
  bool IsAlive() const { return !empty() && !OwnerGone(); }
  // The engine object it is bound to; an empty id when it is bound to none.
  ObjectId owner() const { return has_owner_ ? owner_ : ObjectId{}; }

  // Calls the function. A callback whose object is gone does nothing and returns R's default.
  R operator()(Args... args) const {
    if (empty())
      throw NullReferenceException();
    if (OwnerGone()) {
      if constexpr (std::is_void_v<R>) {
        return;
      } else {
        return R{};
      }
    }
    if (call_member_)
      return call_member_(key_object_, function_.data(), std::forward<Args>(args)...);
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
  // Calls the member function kept in `function` on `self`, the object it was bound to (U may
  // be const). It is only ever called through call_member_; kept out of line, as inlined where
  // the object is known the compiler warns of a table of virtual methods a plain object lacks.
  template <class U, class Method>
  [[gnu::noinline]] static R CallMember(const void* self, const unsigned char* function,
                                        Args... args) {
    Method method;
    std::memcpy(&method, function, sizeof(Method));
    U* object = static_cast<U*>(const_cast<void*>(self));
    return (object->*method)(std::forward<Args>(args)...);
  }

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

  // A member function is called through call_member_ on key_object_, with the method kept in
  // function_, so binding or copying one takes no room of its own; anything else through
  // invoke_.
  R (*call_member_)(const void*, const unsigned char*, Args...) = nullptr;
  std::function<R(Args...)> invoke_;
  const void* key_object_ = nullptr;  // identity of an object that is not an engine object
  std::array<unsigned char, 16> function_{};
  size_t function_size_ = 0;
  uint64_t unique_ = 0;  // non-zero for wrapped lambdas
  ObjectId owner_;
  bool has_owner_ = false;
};

}  // namespace engine
