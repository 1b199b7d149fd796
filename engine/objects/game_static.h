// Game statics: static fields that each new game must meet as the program began.
//
// The game keeps some state in static fields: a scene's instance handle, static events, switches,
// queues. One engine runs at a time, but a process may play several games one after the other
// (tests, benchmarks), and a new game must not meet what the last one left. A field declared as a
// `GameStatic` registers, where it is defined, how to put itself back; `ResetGameStatics()` puts
// back every registered field at once, so there is no list of fields to keep by hand.
//
//   class Door : public engine::Component {
//    public:
//     static inline engine::GameStatic<engine::Handle<Door>> instance;        // back to null
//     static inline engine::GameStatic<bool> opened{false};                  // back to false
//     static inline engine::GameStatic<std::string> guest{"None"};           // back to "None"
//     static inline engine::GameStatic<engine::Event<void()>> OnFinished{
//         engine::EventOptions{.log_prefix = "Door"}};                       // cleared
//   };
//   Door::instance = this;                 // reads and writes as the field's own type
//   if (Door::instance && !Door::opened) Door::instance->Open();
//   Door::OnFinished += engine::Callback<void()>(this, &Door::Done);
//
//   engine::ResetGameStatics();   // app::Game before a game is put together; tests after a case
//
// What a field goes back to: a field made with a value, to a copy of that value; a field made
// with none, to an empty one (`T()`); an event (a type with Clear() that cannot be assigned) is
// cleared and keeps its options.
//
// A class whose state is more than plain fields (a lock, a ring of nodes it owns) keeps its own
// reset function and registers that, where the function is defined:
//
//   const engine::GameStaticReset kViewsReset(&OrderedViewsManager::Reset);   // in its .cpp
//
// Define game statics with static storage (class, namespace or function scope): a field registers
// when it is made (a function's static at the function's first call) and leaves the list when it
// is destroyed. Fields are put back in the order they registered, which across files is the
// unspecified order of static initialisation, so no reset may rely on another. A GameStatic
// cannot be copied: copy out the value (`engine::Handle<Door> door = Door::instance;`), and assign
// a braced value through its type (`v3Delta = engine::Vector3{};`).
#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

// Puts back every registered game static, in the order they registered.
void ResetGameStatics();

// Registers a class's own reset function for ResetGameStatics, for the object's life.
class GameStaticReset {
 public:
  explicit GameStaticReset(void (*reset)());
  ~GameStaticReset();
  GameStaticReset(const GameStaticReset&) = delete;
  GameStaticReset& operator=(const GameStaticReset&) = delete;

 private:
  static void Call(void* self);

  void (*reset_)();
};

namespace game_static_internal {

// The process-wide list ResetGameStatics walks; `field` is the entry's key.
void Register(void* field, void (*reset)(void*));
void Unregister(void* field);

// Events are cleared rather than made anew: they cannot be assigned, and their options stay.
template <class T>
concept Clearable = requires(T& value) {
  value.Clear();
}
&&!std::is_copy_assignable_v<T>;

struct NothingKept {};

}  // namespace game_static_internal

template <class T>
class GameStatic;

// A field of class type: it is the value itself (it derives from T), so members, operators and
// references to T work on it unchanged.
template <class T>
requires std::is_class_v<T>
class GameStatic<T> : public T {
 public:
  // Made empty; goes back to empty (an event: cleared).
  GameStatic() : T() { game_static_internal::Register(this, &Empty); }
  // Made with a value; goes back to a copy of it (an event: cleared, keeping its options).
  template <class... Args>
  requires(sizeof...(Args) > 0 && std::constructible_from<T, Args...> &&
           !(std::same_as<std::remove_cvref_t<Args>, GameStatic> ||
             ...)) explicit GameStatic(Args&&... args)
      : T(std::forward<Args>(args)...) {
    KeepInitial();
  }
  template <class E>
  requires std::constructible_from<T, std::initializer_list<E>>
  explicit GameStatic(std::initializer_list<E> items) : T(items) { KeepInitial(); }
  ~GameStatic() { game_static_internal::Unregister(this); }
  GameStatic(const GameStatic&) = delete;

  using T::operator=;
  GameStatic& operator=(const GameStatic& other) {
    Value() = other;
    return *this;
  }

 private:
  using Kept = std::conditional_t<game_static_internal::Clearable<T>,
                                  game_static_internal::NothingKept, std::optional<T>>;

  T& Value() { return *this; }
  void KeepInitial() {
    if constexpr (game_static_internal::Clearable<T>) {
      game_static_internal::Register(this, &Empty);
    } else {
      initial_.emplace(Value());
      game_static_internal::Register(this, &BackToInitial);
    }
  }
  static void Empty(void* field) {
    GameStatic& self = *static_cast<GameStatic*>(field);
    if constexpr (game_static_internal::Clearable<T>)
      self.Clear();
    else
      self.Value() = T();
  }
  static void BackToInitial(void* field) {
    GameStatic& self = *static_cast<GameStatic*>(field);
    self.Value() = *self.initial_;
  }

  [[no_unique_address]] Kept initial_;
};

// A field of a plain type (number, switch, enum, pointer): it converts to a reference to its
// value and takes assignments and arithmetic.
template <class T>
requires(!std::is_class_v<T>) class GameStatic<T> {
 public:
  GameStatic() : GameStatic(T{}) {}
  GameStatic(T initial) : value_(initial), initial_(initial) {
    game_static_internal::Register(this, &ResetField);
  }
  ~GameStatic() { game_static_internal::Unregister(this); }
  GameStatic(const GameStatic&) = delete;

  operator T&() { return value_; }
  operator const T&() const { return value_; }
  T operator->() const requires std::is_pointer_v<T> { return value_; }

  GameStatic& operator=(T value) {
    value_ = value;
    return *this;
  }
  GameStatic& operator=(const GameStatic& other) { return *this = other.value_; }
  template <class U>
  GameStatic& operator+=(const U& delta) {
    value_ += delta;
    return *this;
  }
  template <class U>
  GameStatic& operator-=(const U& delta) {
    value_ -= delta;
    return *this;
  }
  GameStatic& operator++() {
    ++value_;
    return *this;
  }
  T operator++(int) { return value_++; }
  GameStatic& operator--() {
    --value_;
    return *this;
  }
  T operator--(int) { return value_--; }

 private:
  static void ResetField(void* field) {
    GameStatic& self = *static_cast<GameStatic*>(field);
    self.value_ = self.initial_;
  }

  T value_;
  T initial_;
};

}  // namespace engine
