// A list that hands out its items in a shuffled cycle, for picks that should not repeat soon.
//
// It is a std::vector with all its operations. Get() walks a shuffled order that repeats until
// the item count has moved by 2 or more since the last shuffle, or ForceShuffle() is called;
// right after a shuffle the item at position 1 comes first and the one at position 0 last.
//
//   Kelvo::Utility::RandomList<std::string> phrases{"Hello", "Hi", "Hey"};
//   std::string next = phrases.Get();
#pragma once

#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

#include "framework/services/utils.h"

namespace Kelvo::Utility {

template <class T>
class RandomList : public std::vector<T> {
 public:
  // An empty list with room for `capacity` items.
  explicit RandomList(int capacity = 0) { this->reserve(capacity > 0 ? capacity : 0); }
  RandomList(std::initializer_list<T> items) : std::vector<T>(items) {}
  explicit RandomList(std::vector<T> items) : std::vector<T>(std::move(items)) {}

  // The next item of the cycle; T's default when the list is empty.
  T Get() {
    const int count = static_cast<int>(this->size());
    if (count == 0)
      return T{};
    if (std::abs(count - last_shuffled) >= 2) {
      Utils::Shuffle<T>(*this, false);
      last_shuffled = count;
      index = 0;
    }
    index = (index + 1) % count;
    return (*this)[static_cast<size_t>(index)];
  }

  // Makes the next Get() shuffle.
  void ForceShuffle() { last_shuffled = -3; }

  // The position handed out last.
  int index = 0;
  // The item count at the last shuffle; -3 forces a shuffle.
  int last_shuffled = -3;
};

}  // namespace Kelvo::Utility
