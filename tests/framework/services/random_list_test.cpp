/*
 * Tests a list that hands out its items in shuffled order. `Get` shuffles the list in place when
 * its size has moved far enough from `last_shuffled`, then walks it with `index`, starting at
 * position 1 and wrapping round to 0. The tests seed the random generator and check cycles rather
 * than particular orders.
 */
#include "framework/services/random_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/random.h"

namespace Kelvo::Utility {
namespace {

// Calls `Get` one after the other, so it moves the list's cycle on and may shuffle it.
template <class T>
std::vector<T> Take(RandomList<T>& list, int count) {
  std::vector<T> items;
  for (int i = 0; i < count; ++i)
    items.push_back(list.Get());
  return items;
}

// Makes the check independent of the shuffled order: only the set of items counts.
std::vector<int> Sorted(std::vector<int> items) {
  std::sort(items.begin(), items.end());
  return items;
}

TEST(RandomList, StartsUnshuffledAndEmptyGivesTheDefault) {
  RandomList<std::string> empty(8);
  EXPECT_TRUE(empty.empty());
  EXPECT_GE(empty.capacity(), 8u);
  EXPECT_EQ(empty.index, 0);
  // -3 marks a list not yet shuffled. An empty list gives the default value without shuffling, so
  // the mark stays.
  EXPECT_EQ(empty.last_shuffled, -3);
  EXPECT_EQ(empty.Get(), "");
  EXPECT_EQ(empty.last_shuffled, -3);
}

TEST(RandomList, HandsOutEachItemOnceACycleStartingAtPositionOne) {
  engine::Random::InitState(21);
  RandomList<int> list{10, 20, 30};
  const std::vector<int> first = Take(list, 3);
  EXPECT_EQ(Sorted(first), (std::vector<int>{10, 20, 30}));
  // From -3 to a size of 3 the difference is 6, so the first `Get` shuffled.
  EXPECT_EQ(list.last_shuffled, 3);
  // The shuffled order is the list itself: position 1 first, position 0 last.
  EXPECT_EQ(first, (std::vector<int>{list[1], list[2], list[0]}));
  EXPECT_EQ(Take(list, 3), first);  // the cycle repeats
}

TEST(RandomList, OneMoreItemKeepsTheOrderTwoMoreReshuffle) {
  engine::Random::InitState(4);
  RandomList<int> list{1, 2, 3};
  Take(list, 3);
  const std::vector<int> before(list.begin(), list.end());
  list.push_back(4);
  // Size 4 against the last shuffle at 3 differs by only 1: the new item joins at the end and the
  // first three stay in place.
  Take(list, 4);
  EXPECT_EQ(std::vector<int>(list.begin(), list.begin() + 3), before);
  EXPECT_EQ(list.last_shuffled, 3);

  list.push_back(5);
  // Size 5 against 3 differs by 2, so this call reshuffles and starts the cycle again at position
  // 1.
  list.Get();
  EXPECT_EQ(list.last_shuffled, 5);
  EXPECT_EQ(list.index, 1);
  EXPECT_EQ(Sorted(std::vector<int>(list.begin(), list.end())), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(RandomList, ForceShuffleStartsANewCycle) {
  engine::Random::InitState(9);
  RandomList<int> list(std::vector<int>{1, 2, 3, 4, 5, 6});
  Take(list, 4);
  EXPECT_EQ(list.index, 4);
  list.ForceShuffle();
  // Forcing only resets the mark; the shuffle itself happens in the next `Get`, which also drops
  // the old position 4.
  EXPECT_EQ(list.last_shuffled, -3);
  const int next = list.Get();
  EXPECT_EQ(list.index, 1);
  EXPECT_EQ(list.last_shuffled, 6);
  EXPECT_EQ(next, list[1]);
}

}  // namespace
}  // namespace Kelvo::Utility
