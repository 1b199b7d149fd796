// Sections: starting and stopping; stepping and waiting; the resumption passes; letting go.
#include "engine/time/routine_scheduler.h"

#include <algorithm>

#include "engine/exception.h"
#include "engine/log.h"
#include "engine/objects/component.h"
#include "engine/time/time.h"

namespace engine {
namespace {

using List = RoutineState::List;

// Entries each list holds before it grows: more than the levels have waiting at once.
constexpr size_t kListRoom = 256;

void LogRoutineException(const std::exception& e) {
  Log::Exception(ShortTypeName(e), e.what(), StackTraceOf(e));
}

bool Running(const RoutineState& state) {
  return state.status == RoutineStatus::Running;
}

// Gives each list room for `count` entries.
template <class... Lists>
void Reserve(size_t count, Lists&... lists) {
  (lists.reserve(count), ...);
}

// Min-heap order on deadlines.
template <class D>
bool Later(const D& a, const D& b) {
  return a.at_us > b.at_us;
}

// Whether a polled wait is over; may throw (predicates and custom waits are game code).
bool PolledWaitIsOver(const Instruction& instruction) {
  if (const auto* until = std::get_if<WaitUntil>(&instruction))
    return !until->predicate || until->predicate();
  if (const auto* wait_while = std::get_if<WaitWhile>(&instruction))
    return !wait_while->predicate || !wait_while->predicate();
  if (const auto* custom = std::get_if<std::shared_ptr<CustomYieldInstruction>>(&instruction))
    return !*custom || !(*custom)->keepWaiting();
  if (const auto* handle = std::get_if<RoutineHandle>(&instruction))
    return !handle->running();
  return true;
}

}  // namespace

// --- Starting and stopping ---------------------------------------------------------------------

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  // The lists take their room with the first routine, so that a frame's waits beginning and
  // ending move entries without growing them.
  if (game_deadlines_.capacity() == 0) {
    Reserve(kListRoom, next_frame_.entries, end_of_frame_.entries, polled_.entries, due_.entries,
            asked_.entries, game_deadlines_, real_deadlines_, too_early_, retired_);
  }
  // From kept blocks, as the routine's core and its first stack entry: a start makes no
  // allocation of its own beyond the coroutine's frame.
  auto state = std::allocate_shared<RoutineState>(KeptAllocator<RoutineState>());
  state->owner = owner;
  if (!routine) {
    state->status = RoutineStatus::Finished;
    return RoutineHandle(state);
  }
  state->order = next_order_++;
  state->self = state;
  state->top = routine.frame();
  state->stack.push_back(std::move(routine));
  ++running_;
  state->linked_owner = owner;
  state->owner_next = owner->routines_;
  if (owner->routines_)
    owner->routines_->owner_prev = state.get();
  owner->routines_ = state.get();
  Step(*state);
  return RoutineHandle(std::move(state));
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (handle && Running(*handle.state()))
    End(*handle.state(), RoutineStatus::Stopped);
}

void RoutineScheduler::Stop(const Component* owner, const Routine& routine) {
  // Ending a routine runs the destructors in its frames, which may end others of this owner:
  // walk again from the start after each.
  for (bool found = true; found;) {
    found = false;
    for (RoutineState* state = owner->routines_; state; state = state->owner_next) {
      if (!state->stack.empty() && state->stack.front() == routine) {
        End(*state, RoutineStatus::Stopped);
        found = true;
        break;
      }
    }
  }
}

void RoutineScheduler::StopAll(const Component* owner, RoutineStatus status) {
  // Each End unlinks the routine it ends from the owner.
  while (RoutineState* state = owner->routines_)
    End(*state, status);
}

void RoutineScheduler::End(RoutineState& state, RoutineStatus status) {
  state.status = status;
  --running_;
  if (Component* owner = state.linked_owner) {
    if (state.owner_prev)
      state.owner_prev->owner_next = state.owner_next;
    else
      owner->routines_ = state.owner_next;
    if (state.owner_next)
      state.owner_next->owner_prev = state.owner_prev;
    state.linked_owner = nullptr;
    state.owner_prev = state.owner_next = nullptr;
  }
  if (state.list == List::GameTime || state.list == List::RealTime)
    ++ended_in_heaps_;
  if (state.stepping)
    return;  // Step lets go of the frames once the step is over
  Retire(state);
  // Last: the frames' destructors are game code and may start or stop routines.
  state.stack.clear();
}

// --- Stepping and waiting ----------------------------------------------------------------------

void RoutineScheduler::Step(RoutineState& state) {
  // Running, with a routine on its stack, as long as the loop goes on.
  for (;;) {
    const auto top = state.top;
    bool more = false;
    state.stepping = true;
    try {
      // A routine copied elsewhere may have been run to its end there.
      more = !top.done() && Routine::Resume(top);
    } catch (const std::exception& e) {
      state.stepping = false;
      LogRoutineException(e);
      End(state, RoutineStatus::Failed);
      return;
    }
    state.stepping = false;
    if (!Running(state)) {  // stopped from inside its own step
      Retire(state);
      state.stack.clear();
      return;
    }
    if (!more) {
      state.stack.pop_back();
      if (state.stack.empty()) {
        End(state, RoutineStatus::Finished);
        return;
      }
      state.top = state.stack.back().frame();
      continue;  // the outer routine goes on at once
    }
    const Instruction& current = top.promise().current;
    if (const auto* nested = std::get_if<Routine>(&current); nested && !nested->done()) {
      state.top = nested->frame();
      state.stack.push_back(*nested);
      continue;  // a yielded routine's first step runs inside the yield
    }
    BeginWait(state, current);
    return;
  }
}

inline void RoutineScheduler::BeginWait(RoutineState& state, const Instruction& instruction) {
  state.wait_frame = clock_.frame_count();
  if (std::holds_alternative<std::monostate>(instruction) ||
      std::holds_alternative<Routine>(instruction)) {  // a routine yielded when already done
    state.list = List::NextFrame;
    next_frame_.Push(&state);
  } else if (std::holds_alternative<WaitForEndOfFrame>(instruction)) {
    state.list = List::EndOfFrame;
    end_of_frame_.Push(&state);
  } else {
    BeginOtherWait(state, instruction);
  }
}

void RoutineScheduler::BeginOtherWait(RoutineState& state, const Instruction& instruction) {
  if (const auto* game = std::get_if<WaitForSeconds>(&instruction)) {
    state.list = List::GameTime;
    game_deadlines_.push_back({clock_.time_us() + ToMicroseconds(game->seconds), &state});
    std::push_heap(game_deadlines_.begin(), game_deadlines_.end(), Later<Deadline>);
  } else if (const auto* real = std::get_if<WaitForSecondsRealtime>(&instruction)) {
    state.list = List::RealTime;
    real_deadlines_.push_back({clock_.unscaled_time_us() + ToMicroseconds(real->seconds), &state});
    std::push_heap(real_deadlines_.begin(), real_deadlines_.end(), Later<Deadline>);
  } else {
    state.list = List::Polled;
    polled_.Push(&state);
  }
}

// --- The resumption passes ---------------------------------------------------------------------

void RoutineScheduler::Queue::Order() {
  if (!in_order) {
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.order < b.order; });
    in_order = true;
  }
}

void RoutineScheduler::TakeBegunBefore(Queue& list, int64_t frame, Queue& out) {
  // Entries are appended as their waits begin, so those begun in `frame` are at the end.
  std::vector<Entry>& entries = list.entries;
  size_t keep_from = entries.size();
  while (keep_from > 0 && entries[keep_from - 1].state->wait_frame >= frame)
    --keep_from;
  if (keep_from == entries.size() && out.entries.empty()) {
    std::swap(out, list);
    return;
  }
  for (size_t i = 0; i < keep_from; ++i)
    out.Push(entries[i].state);
  entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(keep_from));
}

void RoutineScheduler::TakeDue(std::vector<Deadline>& heap, int64_t now_us, int64_t frame) {
  too_early_.clear();
  while (!heap.empty() && heap.front().at_us <= now_us) {
    std::pop_heap(heap.begin(), heap.end(), Later<Deadline>);
    const Deadline deadline = heap.back();
    heap.pop_back();
    RoutineState& state = *deadline.state;
    if (!Running(state)) {
      --ended_in_heaps_;
      state.list = List::None;
      Retire(state);
    } else if (state.wait_frame >= frame) {
      too_early_.push_back(deadline);  // a wait as short as the frame, begun in this frame
    } else {
      state.list = List::Due;
      due_.Push(&state);
    }
  }
  for (const Deadline& deadline : too_early_) {
    heap.push_back(deadline);
    std::push_heap(heap.begin(), heap.end(), Later<Deadline>);
  }
}

void RoutineScheduler::Resume(RoutineState& state) {
  state.list = List::None;
  if (Running(state))
    Step(state);
  else
    Retire(state);
}

void RoutineScheduler::ResumeWaiting() {
  const int64_t frame = clock_.frame_count();
  // Routines whose wait is surely over, and polled ones to ask. Routines that begin waiting
  // during this pass go to the lists and wait at least until the next frame.
  due_.Clear();
  asked_.Clear();
  TakeBegunBefore(next_frame_, frame, due_);
  TakeDue(game_deadlines_, clock_.time_us(), frame);
  TakeDue(real_deadlines_, clock_.unscaled_time_us(), frame);
  TakeBegunBefore(polled_, frame, asked_);
  if (due_.entries.empty() && asked_.entries.empty())
    return;
  due_.Order();
  asked_.Order();

  // One walk in start order through both: a polled wait is asked at its turn, so it sees what
  // the routines resumed before it did.
  const std::vector<Entry>& due = due_.entries;
  const std::vector<Entry>& asked = asked_.entries;
  if (asked.empty()) {
    for (const Entry& entry : due)
      Resume(*entry.state);
    return;
  }
  size_t d = 0;
  size_t a = 0;
  while (d < due.size() || a < asked.size()) {
    if (a == asked.size() || (d < due.size() && due[d].order < asked[a].order)) {
      Resume(*due[d++].state);
      continue;
    }
    RoutineState& state = *asked[a++].state;
    if (!Running(state)) {
      Resume(state);
      continue;
    }
    bool over = false;
    try {
      over = PolledWaitIsOver(state.top.promise().current);
    } catch (const std::exception& e) {
      LogRoutineException(e);
      state.list = List::None;
      End(state, RoutineStatus::Failed);
      continue;
    }
    if (over) {
      Resume(state);
    } else {
      // Asked in this frame: it waits for the next like those that began waiting now.
      state.list = List::Polled;
      state.wait_frame = frame;
      polled_.Push(&state);
    }
  }
}

void RoutineScheduler::ResumeEndOfFrame() {
  if (end_of_frame_.entries.empty())
    return;
  due_.Clear();
  std::swap(due_, end_of_frame_);  // those that wait again now wait for the next frame's end
  due_.Order();
  const std::vector<Entry>& due = due_.entries;
  for (const Entry& entry : due)
    Resume(*entry.state);
}

// --- Letting go --------------------------------------------------------------------------------

void RoutineScheduler::Retire(RoutineState& state) {
  if (state.list == List::None && state.self)
    retired_.push_back(std::move(state.self));
}

void RoutineScheduler::DropEndedDeadlines() {
  for (std::vector<Deadline>* heap : {&game_deadlines_, &real_deadlines_}) {
    std::erase_if(*heap, [this](const Deadline& deadline) {
      RoutineState& state = *deadline.state;
      if (Running(state))
        return false;
      state.list = List::None;
      Retire(state);
      return true;
    });
    std::make_heap(heap->begin(), heap->end(), Later<Deadline>);
  }
  ended_in_heaps_ = 0;
}

void RoutineScheduler::Compact() {
  // Routines stopped while waiting on a far deadline would hold their state until it.
  if (ended_in_heaps_ >= 64 &&
      ended_in_heaps_ * 2 >= game_deadlines_.size() + real_deadlines_.size()) {
    DropEndedDeadlines();
  }
  retired_.clear();
}

RoutineScheduler::~RoutineScheduler() {
  std::vector<RoutineState*> waiting;
  for (const Queue* list : {&next_frame_, &end_of_frame_, &polled_}) {
    for (const Entry& entry : list->entries)
      waiting.push_back(entry.state);
  }
  for (const std::vector<Deadline>* heap : {&game_deadlines_, &real_deadlines_}) {
    for (const Deadline& deadline : *heap)
      waiting.push_back(deadline.state);
  }
  for (RoutineState* state : waiting) {
    if (Running(*state))
      End(*state, RoutineStatus::Stopped);
    state->list = List::None;
    Retire(*state);
  }
  retired_.clear();
}

}  // namespace engine
