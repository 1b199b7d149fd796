#include "ads/sdk/sdk_thread.h"

#include <pthread.h>
#include <sched.h>

#include <exception>
#include <string>
#include <utility>

#include "engine/log.h"

namespace Kelvo::ADS::Sdk {
namespace {

// Waits until `turn` holds `wanted` or, if `or_else` is given, that.
int WaitFor(std::atomic<int>& turn, int wanted, int or_else = -1) {
  for (int now = turn.load();; now = turn.load()) {
    if (now == wanted || now == or_else)
      return now;
    turn.wait(now);
  }
}

}  // namespace

SdkThread::~SdkThread() {
  if (!thread_.joinable())
    return;
  // No work is out: RunAndWait returns only once its work has run.
  turn_.store(kStop);
  turn_.notify_one();
  thread_.join();
}

void SdkThread::RunAndWait(std::function<void()> work) {
  if (!thread_.joinable())
    thread_ = std::thread(&SdkThread::Loop, this);
  FollowCaller();
  work_ = std::move(work);
  turn_.store(kPosted);
  turn_.notify_one();
  WaitFor(turn_, kDone);
  turn_.store(kIdle);
}

void SdkThread::FollowCaller() {
  const int here = sched_getcpu();
  if (here < 0 || here == processor_)
    return;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(here, &one);
  // A thread that may not be kept there runs wherever the system puts it, as before.
  if (pthread_setaffinity_np(thread_.native_handle(), sizeof one, &one) == 0)
    processor_ = here;
}

void SdkThread::Loop() {
  while (WaitFor(turn_, kPosted, kStop) == kPosted) {
    std::function<void()> work = std::exchange(work_, nullptr);
    try {
      work();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Ad SDK thread: ") + e.what());
    }
    turn_.store(kDone);
    turn_.notify_one();
  }
}

}  // namespace Kelvo::ADS::Sdk
