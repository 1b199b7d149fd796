// The engine's calls by name, and the members of Component and GameObject that make them.
//
//   1. the timed-call queue: Schedule, Cancel, IsPending, RunDue
//   2. routines started by name
//   3. delivery of one call: Call, Deliver
//   4. Component and GameObject members
#include "engine/objects/named_calls.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/guarded.h"
#include "engine/log.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/named_methods.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// Spare timed-call nodes made with the first call scheduled, and the room of each one's name.
constexpr size_t kSparesAtStart = 32;
constexpr size_t kSpareNameRoom = 32;
// Routines started by name that the record holds before it grows.
constexpr size_t kRoutineRoom = 64;

const NamedMethods::Entry* FindMethod(const Component& component, std::string_view method) {
  const NamedMethods* table = component.namedMethods();
  return table ? table->Find(method) : nullptr;
}

// "c_Second on 'car'", for log lines about a component's methods.
std::string Describe(const Component& component) {
  const NamedMethods* table = component.namedMethods();
  return (table ? table->typeName() : std::string("a component without named methods")) + " on '" +
         component.name() + "'";
}

}  // namespace

const NamedMethods::Entry* NamedMethods::Find(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.name == name)
      return &entry;
  }
  return base_ ? base_->Find(name) : nullptr;
}

// 1. The timed-call queue.

void NamedCalls::Schedule(Component& owner, std::string_view method, double delay, double rate) {
  if (!FindMethod(owner, method)) {
    Log::Error("Invoke: " + Describe(owner) + " has no method \"" + std::string(method) + "\"");
    return;
  }
  if (!owner.gameObject().activeInHierarchy()) {
    Log::Error("Invoke of \"" + std::string(method) + "\" refused: the game object '" +
               owner.name() + "' is inactive");
    return;
  }
  if (spare_.capacity() == 0) {
    // Nodes are only had from the queue: each is made there under a key no call has, and taken
    // out at once, so the queue holds its calls alone again.
    spare_.reserve(kMaxSpareCalls);
    for (size_t i = 0; i < kSparesAtStart; ++i) {
      const Key unused{std::numeric_limits<int64_t>::min(), i};
      auto node = queue_.extract(queue_.emplace(unused, Entry{}).first);
      node.mapped().method.reserve(kSpareNameRoom);
      spare_.push_back(std::move(node));
    }
  }
  const int64_t due = clock_.time_us() + ToMicroseconds(std::max(delay, 0.0));
  const Key key{due, next_order_++};
  const int64_t rate_us = rate > 0 ? ToMicroseconds(rate) : 0;
  if (spare_.empty()) {
    queue_.emplace(key, Entry{&owner, std::string(method), rate_us, clock_.frame_count()});
    return;
  }
  auto node = std::move(spare_.back());
  spare_.pop_back();
  node.key() = key;
  Entry& entry = node.mapped();
  entry.owner = &owner;
  entry.method.assign(method);  // in the kept text's room
  entry.rate_us = rate_us;
  entry.made_frame = clock_.frame_count();
  queue_.insert(std::move(node));
}

bool NamedCalls::Matches(const Entry& entry, const Component& owner,
                         std::string_view method) const {
  return entry.owner.id() == owner.id() && (method.empty() || entry.method == method);
}

void NamedCalls::Cancel(const Component& owner) {
  Cancel(owner, {});
}

void NamedCalls::Cancel(const Component& owner, std::string_view method) {
  std::erase_if(queue_, [&](const auto& item) { return Matches(item.second, owner, method); });
  if (running_ && Matches(*running_, owner, method))
    running_cancelled_ = true;
}

bool NamedCalls::IsPending(const Component& owner) const {
  return IsPending(owner, {});
}

bool NamedCalls::IsPending(const Component& owner, std::string_view method) const {
  if (running_ && running_->rate_us > 0 && !running_cancelled_ &&
      Matches(*running_, owner, method)) {
    return true;
  }
  return std::any_of(queue_.begin(), queue_.end(),
                     [&](const auto& item) { return Matches(item.second, owner, method); });
}

void NamedCalls::RunDue() {
  const int64_t now = clock_.time_us();
  const int64_t frame = clock_.frame_count();
  int calls = 0;
  auto it = queue_.begin();
  while (it != queue_.end() && it->first.due_us <= now) {
    if (it->second.made_frame == frame) {  // made in this frame: the next frame's pass
      ++it;
      continue;
    }
    if (calls == kMaxCallsPerFrame) {
      Log::Error("Timed calls: more than " + std::to_string(kMaxCallsPerFrame) +
                 " calls due in one frame; the rest wait for the next frame");
      return;
    }
    ++calls;
    auto node = queue_.extract(it);
    const Entry& entry = node.mapped();
    if (Component* owner = entry.owner.get()) {
      running_ = &entry;
      running_cancelled_ = false;
      Call(*owner, entry.method, {});
      running_ = nullptr;
      if (entry.rate_us > 0 && !running_cancelled_ && entry.owner) {
        node.key() = Key{node.key().due_us + entry.rate_us, next_order_++};
        queue_.insert(std::move(node));
      }
    }
    if (node && spare_.size() < kMaxSpareCalls) {
      node.mapped().owner.reset();
      spare_.push_back(std::move(node));
    }
    it = queue_.begin();  // the call may have changed the queue
  }
}

// 2. Routines started by name.

RoutineHandle NamedCalls::StartRoutine(Component& owner, std::string_view method,
                                       const MessageArgument& argument) {
  const NamedMethods::Entry* entry = FindMethod(owner, method);
  if (!entry || entry->kind != NamedMethods::Kind::Routine) {
    Log::Error("StartCoroutine: " + Describe(owner) + " has no routine \"" + std::string(method) +
               "\"");
    return {};
  }
  if (!entry->fits(argument)) {
    Log::Error("The argument does not fit \"" + entry->name + "\" of " + Describe(owner));
    return {};
  }
  std::erase_if(routines_, [](const NamedRoutine& r) { return r.handle && !r.handle.running(); });
  if (routines_.capacity() == 0)
    routines_.reserve(kRoutineRoom);
  Routine routine;
  Guarded([&] { routine = entry->call(owner, argument); });
  if (!routine)
    return {};
  const uint64_t id = next_routine_id_++;
  routines_.push_back({&owner, entry->name, routine, {}, id});
  RoutineHandle handle = owner.StartCoroutine(std::move(routine));
  auto it = std::find_if(routines_.begin(), routines_.end(),
                         [&](const NamedRoutine& r) { return r.id == id; });
  if (it != routines_.end()) {
    if (handle.running()) {
      it->handle = handle;
      it->starting = {};
    } else {
      routines_.erase(it);
    }
  }
  return handle;
}

void NamedCalls::StopRoutines(const Component& owner, std::string_view method) {
  RoutineScheduler& scheduler = RoutineScheduler::Current();
  // Copies: stopping runs no game code, but the record is pruned afterwards. The list's room is
  // kept for the next stop (taken out while in use, so a stop inside a stop has its own).
  std::vector<NamedRoutine> stopping = std::move(stopping_);
  stopping.clear();
  for (const NamedRoutine& r : routines_) {
    if (r.owner.id() == owner.id() && r.method == method)
      stopping.push_back(r);
  }
  for (const NamedRoutine& r : stopping) {
    if (r.handle)
      scheduler.Stop(r.handle);
    else
      scheduler.Stop(&owner, r.starting);  // still inside its first step
  }
  stopping.clear();
  stopping_ = std::move(stopping);
  std::erase_if(routines_, [](const NamedRoutine& r) { return r.handle && !r.handle.running(); });
}

// 3. Delivery of one call.

bool NamedCalls::Call(Component& component, std::string_view method,
                      const MessageArgument& argument) {
  const NamedMethods::Entry* entry = FindMethod(component, method);
  if (!entry)
    return false;
  if (entry->kind == NamedMethods::Kind::Routine) {
    StartRoutine(component, method, argument);
    return true;
  }
  if (!entry->fits(argument)) {
    Log::Error("The argument does not fit \"" + entry->name + "\" of " + Describe(component));
    return true;
  }
  Guarded([&] { entry->call(component, argument); });
  return true;
}

int NamedCalls::Deliver(const GameObject& object, std::string_view method,
                        const MessageArgument& argument) {
  // Handles, taken first: a call may add or destroy components of this object. An object has
  // few receivers, so they stay on the stack (an animation event allocates nothing).
  constexpr size_t kOnStack = 8;
  std::array<Handle<Component>, kOnStack> near;
  std::vector<Handle<Component>> more;
  size_t count = 0;
  for (const auto& c : object.components()) {
    if (!FindMethod(*c, method))
      continue;
    if (count < kOnStack)
      near[count] = c.get();
    else
      more.emplace_back(c.get());
    ++count;
  }
  int reached = 0;
  for (size_t i = 0; i < count; ++i) {
    if (Component* c = (i < kOnStack ? near[i] : more[i - kOnStack]).get())
      reached += Call(*c, method, argument);
  }
  return reached;
}

// 4. Component and GameObject members.

void Component::Invoke(std::string_view method, double delay) {
  NamedCalls::Current().Schedule(*this, method, delay, 0);
}

void Component::InvokeRepeating(std::string_view method, double delay, double rate) {
  if (!(rate > 0)) {
    Log::Error("InvokeRepeating of \"" + std::string(method) + "\" on '" + name() +
               "' refused: the rate must be above 0");
    return;
  }
  NamedCalls::Current().Schedule(*this, method, delay, rate);
}

void Component::CancelInvoke() {
  NamedCalls::Current().Cancel(*this);
}

void Component::CancelInvoke(std::string_view method) {
  NamedCalls::Current().Cancel(*this, method);
}

bool Component::IsInvoking() const {
  return NamedCalls::Current().IsPending(*this);
}

bool Component::IsInvoking(std::string_view method) const {
  return NamedCalls::Current().IsPending(*this, method);
}

RoutineHandle Component::StartCoroutine(std::string_view method, MessageArgument argument) {
  return NamedCalls::Current().StartRoutine(*this, method, argument);
}

void Component::StopCoroutine(std::string_view method) {
  NamedCalls::Current().StopRoutines(*this, method);
}

void Component::SendMessage(std::string_view method, MessageArgument argument) const {
  gameObject().SendMessage(method, std::move(argument));
}

void GameObject::SendMessage(std::string_view method, MessageArgument argument) const {
  if (!activeInHierarchy())
    return;
  if (NamedCalls::Current().Deliver(*this, method, argument) == 0) {
    Log::Error("SendMessage \"" + std::string(method) + "\" on '" + name() +
               "': no component has that method");
  }
}

}  // namespace engine
