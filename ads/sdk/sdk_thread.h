// The thread an SDK calls its listeners from. The main thread hands it work and waits until it
// has run, so the call crosses threads for real and yet happens at a fixed point of the frame:
// runs repeat exactly. The calls due at one point cross together, as each crossing is a switch
// of threads each way.
//
//   SdkThread thread;
//   thread.RunAndWait({[listener] { listener->OnAdLoad(ad); }, [listener] { ... }});
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Kelvo::ADS::Sdk {

class SdkThread {
 public:
  SdkThread() = default;
  ~SdkThread();
  SdkThread(const SdkThread&) = delete;
  SdkThread& operator=(const SdkThread&) = delete;

  // Runs each of `calls` in turn on the SDK's thread (started by the first hand-over) and returns
  // when all are done. An exception inside one is caught there and reported as an error line,
  // and the next still runs. Called from one thread.
  void RunAndWait(std::vector<std::function<void()>> calls);

 private:
  // Whose turn it is. Each thread sleeps until the other hands the turn back: a switch each way
  // and nothing more, where waiting on an atomic spins and yields the processor a dozen times
  // first, and each yield, with both threads on one processor, is a switch of its own.
  enum Turn : int {
    kIdle,    // the caller's: no work out
    kPosted,  // the SDK thread's: work_ is to run
    kDone,    // the caller's again: work_ has run
    kStop,    // the SDK thread ends
  };
  void Loop();
  // Hands the turn over and wakes the thread that waits for it.
  void Hand(Turn turn, std::condition_variable& waiting);
  // Keeps the SDK's thread on the processor the caller runs on. The caller only waits while the
  // work runs, so the two never need two processors, and waking a thread parked on another one
  // costs several times the switch itself.
  void FollowCaller();

  std::mutex mutex_;
  std::condition_variable posted_;           // the SDK's thread waits on it
  std::condition_variable done_;             // the caller waits on it
  Turn turn_ = kIdle;                        // guarded by mutex_
  std::vector<std::function<void()>> work_;  // guarded by mutex_
  int processor_ = -1;                       // the caller's when the SDK's thread was last kept
  std::thread thread_;
};

}  // namespace Kelvo::ADS::Sdk
