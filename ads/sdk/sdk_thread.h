// The thread an SDK calls its listeners from. The main thread hands it one piece of work at a
// time and waits until it has run, so the call crosses threads for real and yet happens at a
// fixed point of the frame: runs repeat exactly.
//
//   SdkThread thread;
//   thread.RunAndWait([listener] { listener->OnVideoCached(); });
#pragma once

#include <atomic>
#include <functional>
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
  // Whose turn it is: the two threads hand the work over by this one number, each waiting on it
  // (a futex) for the other's answer, which costs a switch each way and no lock.
  enum Turn : int {
    kIdle,    // the caller's: no work out
    kPosted,  // the SDK thread's: work_ is to run
    kDone,    // the caller's again: work_ has run
    kStop,    // the SDK thread ends
  };
  void Loop();
  // Keeps the SDK's thread on the processor the caller runs on. The caller only waits while the
  // work runs, so the two never need two processors, and waking a thread parked on another one
  // costs several times the switch itself.
  void FollowCaller();

  std::atomic<int> turn_{kIdle};
  int processor_ = -1;  // the one the SDK's thread is kept on, or -1
  std::function<void()> work_;
  std::thread thread_;
};

}  // namespace Kelvo::ADS::Sdk
