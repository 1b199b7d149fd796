// A copy of a short list of pointers taken for the length of one call: the call goes through
// the list as it stood, whatever those it calls do to the list meanwhile (add, remove, or call
// again, which takes a copy of its own). Kept on the stack while the list is short, so the usual
// call allocates nothing; on the heap past that.
//
//   engine::ListSnapshot<Listener> listeners(listeners_);
//   for (Listener* l : listeners) l->Heard();
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace engine {

template <class T, size_t kOnStack = 8>
class ListSnapshot {
 public:
  ListSnapshot() = default;
  explicit ListSnapshot(std::span<T* const> list) { Take(list); }
  ListSnapshot(const ListSnapshot&) = delete;
  ListSnapshot& operator=(const ListSnapshot&) = delete;

  // Copies `list` in place of what was taken before.
  void Take(std::span<T* const> list) {
    size_ = list.size();
    if (size_ <= kOnStack) {
      std::copy(list.begin(), list.end(), on_stack_.begin());
      on_heap_.clear();
    } else {
      on_heap_.assign(list.begin(), list.end());
    }
  }
  T* const* begin() const { return size_ <= kOnStack ? on_stack_.data() : on_heap_.data(); }
  T* const* end() const { return begin() + size_; }
  size_t size() const { return size_; }

 private:
  std::array<T*, kOnStack> on_stack_;
  std::vector<T*> on_heap_;
  size_t size_ = 0;
};

}  // namespace engine
