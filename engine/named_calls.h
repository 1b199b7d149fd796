// Internal: the engine's calls by name (engine/objects/named_methods.h): the time-sorted queue of
// timed calls, the record of routines started by name, and the delivery of a call to a component.
//
// The timed-call pass runs once a frame (engine/engine.h). Every call due by the game time runs,
// in time order, calls due together in the order they were made; a call made during this frame
// waits for the next frame's pass, so a delay of 0 means the next frame. A call is taken out of
// the queue before it runs, so it may schedule or cancel anything, itself included; a repeating
// call goes back in at its next time unless it was cancelled or its component ended meanwhile,
// and after a long frame it runs as often as its times were passed. More than
// kMaxCallsPerFrame calls in one pass log an error and the rest wait for the next frame, so a
// runaway schedule never hangs the frame. Calls compare owners by id, never by address.
//
//   NamedCalls& calls = NamedCalls::Current();
//   calls.Schedule(component, "f_game", 1.5, 0);   // what Component::Invoke does
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/current.h"
#include "engine/objects/message_argument.h"
#include "engine/objects/object.h"
#include "engine/time/routine.h"

namespace engine {

class Clock;
class Component;
class GameObject;

class NamedCalls {
 public:
  static constexpr int kMaxCallsPerFrame = 10000;
  // How many ended calls' nodes are kept for new calls.
  static constexpr size_t kMaxSpareCalls = 64;

  explicit NamedCalls(const Clock& clock) : clock_(clock) { stopping_.reserve(8); }
  // The running engine's NamedCalls.
  static NamedCalls& Current() { return engine::Current<NamedCalls>::Get(); }

  // Calls `method` of `owner` after `delay` seconds of game time (below 0: 0), then every
  // `rate` seconds when `rate` is above 0. Logged and refused when the type does not list the
  // method or the object is inactive.
  void Schedule(Component& owner, std::string_view method, double delay, double rate);
  // Cancels the owner's pending calls, all or those of one method (the one running, too).
  void Cancel(const Component& owner);
  void Cancel(const Component& owner, std::string_view method);
  bool IsPending(const Component& owner) const;
  bool IsPending(const Component& owner, std::string_view method) const;
  // The frame's timed-call pass.
  void RunDue();
  size_t pending_count() const { return queue_.size(); }

  // Starts the routine method `method` of `owner`, remembered under its name.
  RoutineHandle StartRoutine(Component& owner, std::string_view method,
                             const MessageArgument& argument);
  // Stops every running routine started under `method` on `owner`.
  void StopRoutines(const Component& owner, std::string_view method);

  // Calls `method` of `component` when its type lists it (a routine method is started under its
  // name); an exception it throws is logged. False when the type does not list the name.
  bool Call(Component& component, std::string_view method, const MessageArgument& argument);
  // Calls `method` on every component of `object` whose type lists it, in component order;
  // answers how many did.
  int Deliver(const GameObject& object, std::string_view method, const MessageArgument& argument);

 private:
  struct Key {
    int64_t due_us;
    uint64_t order;
    friend bool operator<(const Key& a, const Key& b) {
      return a.due_us != b.due_us ? a.due_us < b.due_us : a.order < b.order;
    }
  };
  struct Entry {
    Handle<Component> owner;
    std::string method;
    int64_t rate_us = 0;  // 0: once
    int64_t made_frame = 0;
  };
  // A routine started by name. Until its start call returns it is known by its routine object
  // (so a first step can stop its own name), then by its handle. Its name is the one in its
  // type's table of named methods, which lives as long as the program (a static of the type's
  // namedMethods()), so it is pointed at, not copied.
  struct NamedRoutine {
    Handle<Component> owner;
    std::string_view method;
    Routine starting;
    RoutineHandle handle;
    uint64_t id = 0;
  };

  bool Matches(const Entry& entry, const Component& owner, std::string_view method) const;

  const Clock& clock_;
  std::map<Key, Entry> queue_;
  // Nodes of calls that ran and ended, kept for the next calls scheduled: a steady frame that
  // schedules a call as one runs allocates nothing.
  std::vector<std::map<Key, Entry>::node_type> spare_;
  uint64_t next_order_ = 0;
  // The call running now (out of the queue), and whether it was cancelled meanwhile.
  const Entry* running_ = nullptr;
  bool running_cancelled_ = false;
  std::vector<NamedRoutine> routines_;
  std::vector<NamedRoutine> stopping_;  // empty; its room is reused by StopRoutines
  uint64_t next_routine_id_ = 0;
};

}  // namespace engine
