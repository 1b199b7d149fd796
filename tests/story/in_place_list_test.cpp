#include "story/toolkit/in_place_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Bomsel {
namespace {

std::vector<std::string> Listed(const InPlaceList<std::string, 4>& list) {
  return {list.begin(), list.end()};
}

// Entries keep their order and values when they outgrow the room in place, with or without room
// asked for first, a copy is a list of its own, and a move leaves the list moved from whole.
TEST(InPlaceListTest, EntriesKeepTheirOrderInPlaceAndPastIt) {
  for (const size_t count : {0u, 1u, 4u, 5u, 9u}) {
    for (const size_t reserved : {0u, 3u, 6u, 12u}) {
      SCOPED_TRACE(std::to_string(count) + " entries, room for " + std::to_string(reserved));
      InPlaceList<std::string, 4> list;
      list.reserve(reserved);
      std::vector<std::string> expected;
      for (size_t i = 0; i < count; ++i) {
        // Longer than a string keeps inside itself, so a lost move shows as an empty entry.
        expected.push_back("a sprite with a long name " + std::to_string(i));
        list.push_back(expected.back());
        ASSERT_EQ(Listed(list), expected);
      }
      EXPECT_EQ(list.size(), count);
      EXPECT_EQ(list.empty(), count == 0);

      InPlaceList<std::string, 4> copy = list;
      copy.push_back("added to the copy");
      EXPECT_EQ(Listed(list), expected);
      expected.push_back("added to the copy");
      EXPECT_EQ(Listed(copy), expected);

      // A list moved from is copied from: it still lists what it held, whatever its count.
      InPlaceList<std::string, 4> moved = std::move(copy);
      EXPECT_EQ(Listed(moved), expected);
      EXPECT_EQ(Listed(copy), expected);
    }
  }
}

}  // namespace
}  // namespace Bomsel
