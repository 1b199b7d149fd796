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
  // exception inside is caught there and reported as an error line.
  void RunAndWait(std::function<void()> work);

 private:
  void Loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::function<void()> work_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace Kelvo::ADS::Sdk
