// What a fake ad SDK was asked, in order, as lines ("banner.LoadAd child=1"), kept under a lock
// because SDK calls and events may come from any thread.
//
//   SdkJournal journal;
//   journal.Note("init 5");
//   EXPECT_THAT(journal.Take(), ElementsAre("init 5"));
#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Kelvo::ADS::testing {

class SdkJournal {
 public:
  void Note(std::string line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(std::move(line));
  }
  // The lines so far, leaving them.
  std::vector<std::string> Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  // The lines since the last Take.
  std::vector<std::string> Take() {
    std::lock_guard lock(mutex_);
    return std::exchange(lines_, {});
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

// Runs `work` on a thread of its own and waits for its end, as an SDK calling back from its own
// thread: the call crosses threads for real, and the test goes on once it is over.
template <class Work>
void OnOtherThread(Work&& work) {
  std::thread thread(std::forward<Work>(work));
  thread.join();
}

}  // namespace Kelvo::ADS::testing
