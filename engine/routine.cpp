#include "engine/routine.h"

#include "engine/routine_scheduler.h"

namespace engine {

detail::RoutineCore::~RoutineCore() {
  if (handle)
    handle.destroy();
}

bool Routine::MoveNext() {
  if (!core_ || core_->finished)
    return false;
  auto handle = core_->handle;
  handle.resume();
  if (handle.done()) {
    core_->finished = true;
    core_->current = std::monostate{};
    if (auto error = handle.promise().error) {
      handle.promise().error = nullptr;
      std::rethrow_exception(error);
    }
    return false;
  }
  return true;
}

const Instruction& Routine::Current() const {
  static const Instruction kNone;
  return core_ ? core_->current : kNone;
}

bool Routine::done() const {
  return !core_ || core_->finished;
}

RoutineStatus RoutineHandle::status() const {
  return state_ ? state_->status : RoutineStatus::Stopped;
}

}  // namespace engine
