// A list whose first few entries sit inside it: a component that takes a short list once, when
// it is first shown mid-level, takes no new room for it. Past `kInPlace` entries all of them move
// to the heap, in order.
//
//   Bomsel::InPlaceList<Kept, 4> kept;
//   kept.push_back({order, &sprite});
//   for (Kept& k : kept) ...
#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace Bomsel {

template <class T, size_t kInPlace>
class InPlaceList {
 public:
  InPlaceList() = default;
  // Copies only: a move would leave the heap part empty under a count that no longer fits in
  // place, so a list moved from is copied from instead.
  InPlaceList(const InPlaceList&) = default;
  InPlaceList& operator=(const InPlaceList&) = default;

  void push_back(T value) {
    if (more_.empty() && size_ < kInPlace) {
      in_place_[size_] = std::move(value);
    } else {
      if (more_.empty()) {
        more_.reserve(size_ + 1);
        for (size_t i = 0; i < size_; ++i)
          more_.push_back(std::move(in_place_[i]));
      }
      more_.push_back(std::move(value));
    }
    ++size_;
  }
  // Room for `count` entries in all; none is taken while they fit in place.
  void reserve(size_t count) {
    if (count > kInPlace)
      more_.reserve(count);
  }
  bool empty() const { return size_ == 0; }
  size_t size() const { return size_; }
  T* begin() { return more_.empty() ? in_place_.data() : more_.data(); }
  T* end() { return begin() + size_; }
  const T* begin() const { return more_.empty() ? in_place_.data() : more_.data(); }
  const T* end() const { return begin() + size_; }

 private:
  std::array<T, kInPlace> in_place_{};
  std::vector<T> more_;  // all of them, once there are more than kInPlace
  size_t size_ = 0;
};

}  // namespace Bomsel
