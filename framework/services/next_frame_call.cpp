#include "framework/services/next_frame_call.h"

#include <algorithm>

#include "engine/io/preferences.h"
#include "engine/objects/game_static.h"
#include "framework/services/utils.h"

namespace Kelvo {
namespace {

// The queue is shared with other threads behind its lock, so it puts itself back as a whole.
const engine::GameStaticReset kReset(&NextFrameCall::Reset);

}  // namespace

void NextFrameCall::EnsureService() {
  // Only the main thread may create the service; other threads find it ready.
  if (!service_ready_.load(std::memory_order_acquire))
    CheckAgent();
}

void NextFrameCall::AgentAwake() {
  queue_.reserve(16);
  second_queue_.reserve(16);
  service_ready_.store(true, std::memory_order_release);
}

void NextFrameCall::AgentDestroy() {
  if (!agent())
    service_ready_.store(false, std::memory_order_release);
}

void NextFrameCall::Reset() {
  std::lock_guard lock(mutex_);
  queue_.clear();
  second_queue_.clear();
  service_ready_.store(false, std::memory_order_release);
}

void NextFrameCall::Add(const Action& action) {
  EnsureService();
  std::lock_guard lock(mutex_);
  queue_.push_back(action);
}

void NextFrameCall::AddOneTimeCall(const Action& action) {
  std::lock_guard lock(mutex_);
  if (std::find(queue_.begin(), queue_.end(), action) != queue_.end())
    return;
  EnsureService();
  queue_.push_back(action);
}

bool NextFrameCall::Contains(const Action& action) {
  std::lock_guard lock(mutex_);
  return std::find(queue_.begin(), queue_.end(), action) != queue_.end();
}

void NextFrameCall::SaveStore() {
  if (auto status = engine::Preferences::Current().Save(); !status) {
    engine::Log::Error(status.error().message);
  }
}

void NextFrameCall::SavePrefs() {
  AddOneTimeCall(Action(&NextFrameCall::SaveStore));
}

void NextFrameCall::Update() {
  {
    std::lock_guard lock(mutex_);
    if (queue_.empty())
      return;
    queue_.swap(second_queue_);
  }
  // The calls run outside the lock, so they (and other threads) can queue the next frame's work.
  for (const Action& action : second_queue_) {
    try {
      action();
    } catch (const std::exception& e) {
      Utils::LogException(e, "NextFramecall");
    }
  }
  second_queue_.clear();
}

}  // namespace Kelvo
