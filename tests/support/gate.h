// Holds a loopback server's handlers back until the test lets them go (at the latest when the
// test ends), so an answer can be kept in flight across frames without a race.
//
//   Gate gate;
//   server.routes().Get("/slow", [&](auto&, auto& res) { gate.Wait(); res.set_content(...); });
//   ...  gate.Open();
#pragma once

#include <condition_variable>
#include <mutex>

namespace engine::net::testing {

class Gate {
 public:
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    opened_.notify_all();
  }
  void Wait() {
    std::unique_lock lock(mutex_);
    opened_.wait(lock, [this] { return open_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
};

}  // namespace engine::net::testing
