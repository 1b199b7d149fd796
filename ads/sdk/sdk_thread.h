// The thread an SDK calls its listeners from. The main thread hands it one piece of work at a
// time and waits until it has run, so the call crosses threads for real and yet happens at a
// fixed point of the frame: runs repeat exactly.
//
//   SdkThread thread;
//   thread.RunAndWait([listener] { listener->OnVideoCached(); });
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace Kelvo::ADS::Sdk {

class SdkThread {
 public:
  SdkThread() = default;
  ~SdkThread();
  SdkThread(const SdkThread&) = delete;
  SdkThread& operator=(const SdkThread&) = delete;

  // Runs `work` on the SDK's thread (started by the first call) and returns when it is done. An
  // exception inside is caught there and reported as an error line. Called from one thread.
  void RunAndWait(std::function<void()> work);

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
  std::condition_variable posted_;  // the SDK's thread waits on it
  std::condition_variable done_;    // the caller waits on it
  Turn turn_ = kIdle;               // guarded by mutex_
  std::function<void()> work_;      // guarded by mutex_
  int processor_ = -1;              // the caller's when the SDK's thread was last kept
  std::thread thread_;
};

}  // namespace Kelvo::ADS::Sdk
