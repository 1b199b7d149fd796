#include "engine/routine.h"

#include "engine/routine_scheduler.h"

#include <new>

namespace engine {
namespace {

// Frames up to kMaxKeptFrame bytes are kept in lists by size, rounded up to kFrameGrain. Under
// the address sanitizer every frame goes back to the heap, so a use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepFrames = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeepFrames = false;
#else
constexpr bool kKeepFrames = true;
#endif
#else
constexpr bool kKeepFrames = true;
#endif
constexpr std::size_t kFrameGrain = 16;
constexpr std::size_t kMaxKeptFrame = 4096;
constexpr std::size_t kFrameClasses = kMaxKeptFrame / kFrameGrain;

// The kept frames of this thread, each list linked through the frames' first bytes.
thread_local void* t_kept_frames[kFrameClasses] = {};

std::size_t FrameClass(std::size_t size) {
  return (size + kFrameGrain - 1) / kFrameGrain - 1;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  if (kKeepFrames && size <= kMaxKeptFrame) {
    const std::size_t kind = FrameClass(size);
    if (void* frame = t_kept_frames[kind]) {
      t_kept_frames[kind] = *static_cast<void**>(frame);
      return frame;
    }
    return ::operator new((kind + 1) * kFrameGrain);
  }
  return ::operator new(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  if (kKeepFrames && size <= kMaxKeptFrame) {
    const std::size_t kind = FrameClass(size);
    *static_cast<void**>(frame) = t_kept_frames[kind];
    t_kept_frames[kind] = frame;
    return;
  }
  ::operator delete(frame);
}

detail::RoutineCore::~RoutineCore() {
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
  promise.current = std::monostate{};
  if (auto error = promise.error) {
    promise.error = nullptr;
    std::rethrow_exception(error);
  }
}

const Instruction& Routine::Current() const {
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
