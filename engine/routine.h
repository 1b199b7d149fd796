// Step routines: C++20 coroutine generators that yield wait instructions.
//
// A routine is a function returning Routine that yields what to wait for:
//
//   engine::Routine Blink(Handle<Image> image) {   // parameters by value
//     while (true) {
//       co_yield engine::WaitForSeconds(0.5);          // game time
//       co_yield engine::WaitForSecondsRealtime(0.5);  // real time
//       co_yield nullptr;                               // the next frame
//       co_yield engine::WaitForEndOfFrame();
//       co_yield engine::WaitUntil([] { return ready; });
//       co_yield Other();                // runs Other at once and waits for its end
//     }
//   }
//
// A component starts it (Component::StartCoroutine) and its first step runs inside the start
// call. A routine can also be stepped by hand with MoveNext() and Current(). A lambda with
// captures must not itself be a coroutine (its captures die before the routine does). A predicate
// that captures objects with destructors (shared pointers, strings) is named before the yield,
// because GCC 12 destroys the members of a lambda or braced aggregate written inside a co_yield
// operand twice:
//
//   auto loaded = [screen] { return screen->loaded(); };
//   co_yield engine::WaitUntil(loaded);
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/memory/kept_blocks.h"

namespace engine {

struct WaitForEndOfFrame {};

// Waits `seconds` of game time, measured from when it is yielded.
struct WaitForSeconds {
  explicit WaitForSeconds(double s) : seconds(s) {}
  double seconds;
};

// Waits `seconds` of real time, measured from when it is yielded; unaffected by the time scale.
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(double s) : seconds(s) {}
  double seconds;
};

// Waits until the predicate holds; checked once a frame.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
};

// Waits while the predicate holds; checked once a frame.
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
};

// A wait of the game's own: keeps the routine waiting while keepWaiting() is true. Yield it as a
// shared pointer, so the same object can be yielded again and reset.
class CustomYieldInstruction {
 public:
  virtual ~CustomYieldInstruction() = default;
  virtual bool keepWaiting() = 0;
  // Restarts the wait, where the wait supports it.
  virtual void Reset() {}
};

enum class RoutineStatus { Running, Finished, Stopped, OwnerLost, Failed };

struct RoutineState;

// A started routine, as its runner knows it; empty when a start was refused.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
  explicit operator bool() const { return static_cast<bool>(state_); }
  RoutineStatus status() const;
  bool running() const { return state_ && status() == RoutineStatus::Running; }
  const std::shared_ptr<RoutineState>& state() const { return state_; }
  friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
    return a.state_ == b.state_;
  }

 private:
  std::shared_ptr<RoutineState> state_;
};

class Routine;
class RoutineScheduler;
namespace detail {
struct RoutineCore;
}

// A routine yielded inside another is run nested: its first step runs at once, inside the
// yield, and the outer routine goes on when it ends. A started routine's handle may be yielded
// too: the outer routine waits until it no longer runs.
using Instruction = std::variant<std::monostate, WaitForEndOfFrame, WaitForSeconds,
                                 WaitForSecondsRealtime, WaitUntil, WaitWhile,
                                 std::shared_ptr<CustomYieldInstruction>, Routine, RoutineHandle>;

// The routine object: copies share one coroutine.
class Routine {
 public:
  struct promise_type;
  Routine() = default;

  explicit operator bool() const { return static_cast<bool>(core_); }
  // Runs the routine to its next yield; false once it has finished. An exception raised by the
  // routine passes to the caller, and the routine is finished after it.
  bool MoveNext();
  // What the routine yielded last (the next frame before its first step).
  const Instruction& Current() const;
  bool done() const;
  friend bool operator==(const Routine& a, const Routine& b) { return a.core_ == b.core_; }

 private:
  friend class RoutineScheduler;
  using Frame = std::coroutine_handle<promise_type>;
  explicit Routine(std::shared_ptr<detail::RoutineCore> core) : core_(std::move(core)) {}
  // The coroutine; the routine must not be empty.
  Frame frame() const;
  // Runs a coroutine that has not finished to its next yield (as MoveNext).
  static bool Resume(Frame frame);
  // What MoveNext does when the coroutine has just finished.
  static void Finished(Frame frame);
  std::shared_ptr<detail::RoutineCore> core_;
};

namespace detail {
// Owns the coroutine frame; the frame's promise holds what was yielded.
struct RoutineCore {
  explicit RoutineCore(std::coroutine_handle<Routine::promise_type> h) : handle(h) {}
  RoutineCore(const RoutineCore&) = delete;
  RoutineCore& operator=(const RoutineCore&) = delete;
  ~RoutineCore();
  std::coroutine_handle<Routine::promise_type> handle;
};
}  // namespace detail

struct Routine::promise_type {
  // Written in place by each yield, so a yield allocates nothing of its own.
  Instruction current;
  std::exception_ptr error;

  // The coroutine's frame, from the kept blocks (engine/memory/kept_blocks.h): starting a routine
  // does not reach the heap in the middle of a level.
  static void* operator new(std::size_t size);
  static void operator delete(void* frame, std::size_t size) noexcept;

  Routine get_return_object() {
    return Routine(std::allocate_shared<detail::RoutineCore>(
        KeptAllocator<detail::RoutineCore>(),
        std::coroutine_handle<promise_type>::from_promise(*this)));
  }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  std::suspend_always yield_value(std::nullptr_t) noexcept {
    if (current.index() != 0)  // most yields wait for the next frame again
      current.emplace<std::monostate>();
    return {};
  }
  template <class T>
  requires std::is_constructible_v<Instruction, T&&> std::suspend_always yield_value(
      T&& instruction) {
    current = std::forward<T>(instruction);
    return {};
  }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }
};

inline bool Routine::Resume(Frame frame) {
  frame.resume();
  if (!frame.done())
    return true;
  Finished(frame);
  return false;
}

}  // namespace engine
