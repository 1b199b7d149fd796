#include "ads/sdk/sdk_thread.h"

#include <pthread.h>
#include <sched.h>

#include <exception>
#include <string>
#include <utility>

#include "engine/log.h"

namespace Kelvo::ADS::Sdk {

SdkThread::~SdkThread() {
  if (!thread_.joinable())
    return;
  // No work is out: RunAndWait returns only once its work has run.
  Hand(kStop, posted_);
  thread_.join();
}

void SdkThread::Hand(Turn turn, std::condition_variable& waiting) {
  {
    const std::lock_guard lock(mutex_);
    turn_ = turn;
  }
  waiting.notify_one();
}

void SdkThread::RunAndWait(std::vector<std::function<void()>> calls) {
  if (calls.empty())
    return;
  if (!thread_.joinable())
    thread_ = std::thread(&SdkThread::Loop, this);
  FollowCaller();
  {
    const std::lock_guard lock(mutex_);
    work_ = std::move(calls);
    turn_ = kPosted;
  }
  posted_.notify_one();
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return turn_ == kDone; });
  turn_ = kIdle;
}

void SdkThread::FollowCaller() {
  const int here = sched_getcpu();
  if (here < 0 || here == processor_)
    return;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(here, &one);
  // A thread that may not be kept there runs wherever the system puts it, as before, and is not
  // asked again until the caller moves.
  pthread_setaffinity_np(thread_.native_handle(), sizeof one, &one);
  processor_ = here;
}

void SdkThread::Loop() {
  for (;;) {
    std::vector<std::function<void()>> calls;
    {
      std::unique_lock lock(mutex_);
      posted_.wait(lock, [this] { return turn_ == kPosted || turn_ == kStop; });
      if (turn_ == kStop)
        return;
      calls = std::exchange(work_, {});
    }
    for (std::function<void()>& call : calls) {
      try {
        call();
      } catch (const std::exception& e) {
        engine::Log::Error(std::string("Ad SDK thread: ") + e.what());
      }
    }
    Hand(kDone, done_);
  }
}

}  // namespace Kelvo::ADS::Sdk
