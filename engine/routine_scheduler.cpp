#include "engine/routine_scheduler.h"

#include "engine/component.h"
#include "engine/exception.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/time.h"

namespace engine {
namespace {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

void LogRoutineException(const std::exception& e) {
  Log::Exception(ShortTypeName(e), e.what(), StackTraceOf(e));
}

void Release(RoutineState& state) {
  // Clearing the stack destroys the coroutine frames; never while one of them runs.
  if (!state.stepping)
    state.stack.clear();
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (auto& state : routines_) {
    if (state->status == RoutineStatus::Running)
      state->status = RoutineStatus::Stopped;
    state->stack.clear();
  }
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  auto state = std::make_shared<RoutineState>();
  state->owner = owner;
  if (!routine) {
    state->status = RoutineStatus::Finished;
    return RoutineHandle(state);
  }
  state->stack.push_back(std::move(routine));
  routines_.push_back(state);
  Step(*state);
  return RoutineHandle(state);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (!handle)
    return;
  RoutineState& state = *handle.state();
  if (state.status != RoutineStatus::Running)
    return;
  state.status = RoutineStatus::Stopped;
  Release(state);
}

void RoutineScheduler::Stop(const Component* owner, const Routine& routine) {
  for (auto& state : routines_) {
    if (state->status == RoutineStatus::Running && state->owner.get() == owner &&
        !state->stack.empty() && state->stack.front() == routine) {
      state->status = RoutineStatus::Stopped;
      Release(*state);
    }
  }
}

void RoutineScheduler::StopAll(const Component* owner, RoutineStatus status) {
  for (auto& state : routines_) {
    if (state->status == RoutineStatus::Running && state->owner.get() == owner) {
      state->status = status;
      Release(*state);
    }
  }
}

void RoutineScheduler::Step(RoutineState& state) {
  while (state.status == RoutineStatus::Running) {
    if (state.stack.empty()) {
      state.status = RoutineStatus::Finished;
      return;
    }
    Routine top = state.stack.back();
    bool more = false;
    state.stepping = true;
    try {
      more = top.MoveNext();
    } catch (const std::exception& e) {
      state.stepping = false;
      LogRoutineException(e);
      state.status = RoutineStatus::Failed;
      Release(state);
      return;
    }
    state.stepping = false;
    if (state.status != RoutineStatus::Running) {  // stopped from inside its own step
      Release(state);
      return;
    }
    if (!more) {
      state.stack.pop_back();
      continue;  // the outer routine goes on at once
    }
    if (const auto* nested = std::get_if<Routine>(&top.Current())) {
      if (!nested->done()) {
        state.stack.push_back(*nested);
        continue;  // a yielded routine's first step runs inside the yield
      }
    }
    BeginWait(state);
    return;
  }
}

void RoutineScheduler::BeginWait(RoutineState& state) {
  state.wait_frame = clock_.frame_count();
  const Instruction& current = state.stack.back().Current();
  if (const auto* wait = std::get_if<WaitForSeconds>(&current)) {
    state.wait_until_us = clock_.time_us() + ToMicroseconds(wait->seconds);
  } else if (const auto* wait_real = std::get_if<WaitForSecondsRealtime>(&current)) {
    state.wait_until_us = clock_.unscaled_time_us() + ToMicroseconds(wait_real->seconds);
  }
}

bool RoutineScheduler::WaitIsOver(RoutineState& state) {
  if (clock_.frame_count() <= state.wait_frame)
    return false;
  const Instruction& current = state.stack.back().Current();
  return std::visit(
      Overloaded{
          [](const std::monostate&) { return true; },
          [](const WaitForEndOfFrame&) { return false; },
          [&](const WaitForSeconds&) { return clock_.time_us() >= state.wait_until_us; },
          [&](const WaitForSecondsRealtime&) {
            return clock_.unscaled_time_us() >= state.wait_until_us;
          },
          [](const WaitUntil& w) { return !w.predicate || w.predicate(); },
          [](const WaitWhile& w) { return !w.predicate || !w.predicate(); },
          [](const std::shared_ptr<CustomYieldInstruction>& w) { return !w || !w->keepWaiting(); },
          [](const Routine& r) { return r.done(); },
          [](const RoutineHandle& h) { return !h.running(); },
      },
      current);
}

void RoutineScheduler::ResumeWaiting() {
  // Routines started during this walk wait at least until the next frame, so walking the
  // entries present at the start is enough.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<RoutineState> state = routines_[i];
    if (state->status != RoutineStatus::Running)
      continue;
    Component* owner = state->owner.get();
    if (!owner || !owner->gameObject().activeInHierarchy()) {
      state->status = RoutineStatus::OwnerLost;
      Release(*state);
      continue;
    }
    bool over = false;
    try {
      over = WaitIsOver(*state);
    } catch (const std::exception& e) {
      LogRoutineException(e);
      state->status = RoutineStatus::Failed;
      Release(*state);
      continue;
    }
    if (over)
      Step(*state);
  }
}

void RoutineScheduler::ResumeEndOfFrame() {
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<RoutineState> state = routines_[i];
    if (state->status != RoutineStatus::Running || state->stack.empty())
      continue;
    if (!std::holds_alternative<WaitForEndOfFrame>(state->stack.back().Current()))
      continue;
    if (!state->owner) {
      state->status = RoutineStatus::OwnerLost;
      Release(*state);
      continue;
    }
    Step(*state);
  }
}

void RoutineScheduler::Compact() {
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& state) {
    if (state->status == RoutineStatus::Running)
      return false;
    state->stack.clear();
    return true;
  });
}

size_t RoutineScheduler::running_count() const {
  size_t n = 0;
  for (const auto& state : routines_)
    n += state->status == RoutineStatus::Running;
  return n;
}

}  // namespace engine
