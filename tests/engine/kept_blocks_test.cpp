/*
 * Checks the block store behind Take and Give, and KeptAllocator on top of it. Blocks are cut from
 * pieces, and a given block is handed out again for requests that round to the same size; requests
 * above kLargest go to the heap. Give needs a size of the same rounding as the Take, so the tests
 * hand each block back with one.
 */
#include "engine/memory/kept_blocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace engine {
namespace {

using kept_blocks::Give;
using kept_blocks::Take;

class KeptBlocksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp keeps the test body from running; the KeptAllocator test does not use this
    // fixture and runs in either build.
    if (!kept_blocks::kKeep)
      GTEST_SKIP() << "the address sanitizer's build hands every block to the heap";
  }
};

TEST_F(KeptBlocksTest, AFreedBlockIsHandedOutAgainForItsSizeOnly) {
  void* forty = Take(40);
  Give(forty, 40);
  void* sixty_four = Take(64);
  EXPECT_NE(sixty_four, forty) << "a block of 48 handed out for 64";
  EXPECT_EQ(Take(33), forty) << "33 and 40 bytes round up to the same size";
  void* large = Take(kept_blocks::kLargest + 1);  // the heap's
  std::memset(large, 1, kept_blocks::kLargest + 1);
  Give(large, kept_blocks::kLargest + 1);
  Give(sixty_four, 64);
  Give(forty, 33);
}

TEST_F(KeptBlocksTest, BlocksCutAcrossPiecesStayApartAndComeBackWhenGiven) {
  // More than a piece holds, so that cutting goes on into a new one.
  constexpr size_t kSize = 1008;
  // Two pieces' worth of blocks, so one piece cannot hold them.
  constexpr size_t kCount = 2 * kept_blocks::kPiece / kSize;
  std::vector<uint8_t*> blocks;
  for (size_t i = 0; i < kCount; ++i) {
    blocks.push_back(static_cast<uint8_t*>(Take(kSize)));
    // Neighbours get different fill bytes, so overlapping blocks would show when read back.
    std::memset(blocks.back(), static_cast<int>(i & 0xff), kSize);
  }
  for (size_t i = 0; i < kCount; ++i) {
    for (size_t b = 0; b < kSize; b += 97)
      ASSERT_EQ(blocks[i][b], i & 0xff) << "block " << i << " overwritten at " << b;
  }
  const std::set<uint8_t*> taken(blocks.begin(), blocks.end());
  EXPECT_EQ(taken.size(), kCount);
  for (uint8_t* block : blocks)
    Give(block, kSize);
  std::set<uint8_t*> again;
  for (size_t i = 0; i < kCount; ++i)
    again.insert(static_cast<uint8_t*>(Take(kSize)));
  EXPECT_EQ(again, taken) << "the given blocks are the next ones taken";
  for (uint8_t* block : again)
    Give(block, kSize);
}

TEST_F(KeptBlocksTest, RoomIsTakenAheadOnlyWhenLittleIsLeft) {
  kept_blocks::KeepRoomAhead();
  const size_t left = kept_blocks::RoomLeft();
  ASSERT_GE(left, kept_blocks::kRoomAhead);
  kept_blocks::KeepRoomAhead();
  EXPECT_EQ(kept_blocks::RoomLeft(), left) << "enough was left";

  // Cut blocks of a size nobody gives back until less than the room ahead is left.
  std::vector<void*> cut;
  // Taking without giving back forces fresh cuts, so the room shrinks until the next call has to
  // act.
  while (kept_blocks::RoomLeft() >= kept_blocks::kRoomAhead)
    cut.push_back(Take(kept_blocks::kLargest - 8));
  kept_blocks::KeepRoomAhead();
  EXPECT_EQ(kept_blocks::RoomLeft(), kept_blocks::kPiece);
  for (void* block : cut)
    Give(block, kept_blocks::kLargest - 8);
}

TEST(KeptAllocator, AContainerKeepsItsEntriesAsItGrowsPastTheKeptSizes) {
  std::vector<int, KeptAllocator<int>> numbers;
  for (int i = 0; i < 5000; ++i)  // the last growths come from the heap
    numbers.push_back(i);
  for (int i = 0; i < 5000; ++i)
    ASSERT_EQ(numbers[static_cast<size_t>(i)], i);
  std::vector<int, KeptAllocator<int>> copy = numbers;
  // Emptying the original must not disturb the copy, which has storage of its own.
  numbers.clear();
  numbers.shrink_to_fit();
  EXPECT_EQ(copy.back(), 4999);
}

}  // namespace
}  // namespace engine
