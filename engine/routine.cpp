/*
 * Steps routines by hand and manages their frames: copies share one core, whose destructor
 * destroys the frame, returning its memory to the kept blocks.
 */
#include "engine/time/routine.h"

#include "engine/memory/kept_blocks.h"
#include "engine/time/routine_scheduler.h"

namespace engine {

void* Routine::promise_type::operator new(std::size_t size) {
  return kept_blocks::Take(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  kept_blocks::Give(frame, size);
}

detail::RoutineCore::~RoutineCore() {
  // Valid only while suspended; final_suspend keeps a finished frame readable until here.
  handle.destroy();
}

bool Routine::MoveNext() {
  if (!core_ || core_->handle.done())
    return false;
  return Resume(core_->handle);
}

Routine::Frame Routine::frame() const {
  return core_->handle;
}

void Routine::Finished(Frame frame) {
  promise_type& promise = frame.promise();
  // Releases what the last yield held, such as a nested routine, even if copies keep the frame.
  promise.current = std::monostate{};
  if (auto error = promise.error) {
    promise.error = nullptr;
    std::rethrow_exception(error);
  }
}

const Instruction& Routine::Current() const {
  // Static, so the reference returned for an empty routine stays valid.
  static const Instruction kNone;
  return core_ ? core_->handle.promise().current : kNone;
}

bool Routine::done() const {
  return !core_ || core_->handle.done();
}

RoutineStatus RoutineHandle::status() const {
  return state_ ? state_->status : RoutineStatus::Stopped;
}

}  // namespace engine
