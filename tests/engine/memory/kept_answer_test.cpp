#include "engine/memory/kept_answer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace engine {
namespace {

// The answer is given for the key it was kept with only: not before anything is kept (the key
// nothing is kept for is asked by no question), and not for another key.
TEST(KeptAnswerTest, GivesTheAnswerForItsOwnKeyOnly) {
  KeptAnswer<uint64_t, int> kept;
  EXPECT_EQ(kept.Find(1), nullptr) << "nothing kept yet";
  EXPECT_EQ(kept.Keep(3, 30), 30);
  ASSERT_NE(kept.Find(3), nullptr);
  EXPECT_EQ(*kept.Find(3), 30);
  EXPECT_EQ(kept.Find(4), nullptr) << "another key";
  kept.Keep(4, 40);
  EXPECT_EQ(kept.Find(3), nullptr) << "the answer before is gone";
  EXPECT_EQ(*kept.Find(4), 40);
}

// An answer renewed in place keeps the room of the one before, and the room given at first: a
// list worked out anew in the middle of a level takes none from the heap.
TEST(KeptAnswerTest, AnAnswerRenewedInPlaceKeepsItsRoom) {
  std::vector<int> room;
  room.reserve(8);
  KeptAnswer<uint64_t, std::vector<int>> kept(std::move(room));
  std::vector<int>& first = kept.Renew(1);
  const int* storage = first.data();
  EXPECT_GE(first.capacity(), 8u);
  first.assign({1, 2, 3});
  EXPECT_EQ(first.data(), storage);
  std::vector<int>& second = kept.Renew(2);
  EXPECT_EQ(kept.Find(1), nullptr);
  EXPECT_EQ(second.size(), 3u) << "the caller fills it anew";
  second.clear();
  second.push_back(4);
  EXPECT_EQ(second.data(), storage);
  EXPECT_EQ(*kept.Find(2), std::vector<int>{4});
}

}  // namespace
}  // namespace engine
