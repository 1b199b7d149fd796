#include "ads/sdk/sdk_thread.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/log.h"

namespace Kelvo::ADS::Sdk {

SdkThread::~SdkThread() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable())
    thread_.join();
}

void SdkThread::RunAndWait(std::function<void()> work) {
  std::unique_lock lock(mutex_);
  if (!thread_.joinable())
    thread_ = std::thread(&SdkThread::Loop, this);
  work_ = std::move(work);
  busy_ = true;
  wake_.notify_all();
  done_.wait(lock, [this] { return !busy_; });
}

void SdkThread::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || busy_; });
    if (busy_) {
      std::function<void()> work = std::exchange(work_, nullptr);
      lock.unlock();
      try {
        work();
      } catch (const std::exception& e) {
        engine::Log::Error(std::string("Ad SDK thread: ") + e.what());
      }
      lock.lock();
      busy_ = false;
      done_.notify_all();
    } else if (stop_) {
      return;
    }
  }
}

}  // namespace Kelvo::ADS::Sdk
