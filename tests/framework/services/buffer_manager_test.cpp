/*
 * Exercises a static table of values of mixed types, stored under keys of mixed types. A read
 * gives the stored value only if the requested type is exactly the stored one, and the fallback
 * otherwise. The table exists only while it has entries.
 */
#include "framework/services/buffer_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace Kelvo {
namespace {

class BufferManagerTest : public ::testing::Test {};

TEST_F(BufferManagerTest, ValuesComeBackOnlyAsTheirOwnType) {
  EXPECT_EQ(BufferManager::GetVar<int>("level", 7), 7);  // no table yet
  BufferManager::SetVar("level", 3);
  // A text literal is stored as std::string and has to be read back as that type.
  BufferManager::SetVar("title", "Rainbow");
  BufferManager::SetVar(42, std::vector<int>{1, 2});
  EXPECT_EQ(BufferManager::GetVar<int>("level"), 3);
  EXPECT_EQ(BufferManager::GetVar<int>(std::string("level")), 3);
  EXPECT_EQ(BufferManager::GetVar<int>(std::string_view("level")), 3);
  EXPECT_EQ(BufferManager::GetVar<std::string>("title"), "Rainbow");
  EXPECT_EQ(BufferManager::GetVar<std::vector<int>>(42), (std::vector<int>{1, 2}));
  EXPECT_EQ(BufferManager::GetVar<long>("level", -1L), -1L);  // stored as int
  EXPECT_EQ(BufferManager::GetVar<int>(42L, -1), -1);         // a long key is another key
  EXPECT_EQ(BufferManager::GetVar<int>("missing", -1), -1);
  // Storing under an existing key replaces the type along with the value, so a read as int now
  // gets the fallback.
  BufferManager::SetVar("level", 4.5);
  EXPECT_EQ(BufferManager::GetVar<double>("level"), 4.5);
  EXPECT_EQ(BufferManager::GetVar<int>("level", -1), -1);
}

TEST_F(BufferManagerTest, RemovingTheLastEntryDropsTheTable) {
  BufferManager::RemoveVar("nothing");  // no table: nothing to do
  BufferManager::SetVar("a", 1);
  BufferManager::SetVar("b", 2);
  BufferManager::RemoveVar("a");
  // "b" is still stored, so the table has to remain.
  ASSERT_NE(BufferManager::buffer, nullptr);
  EXPECT_EQ(BufferManager::GetVar<int>("a", -1), -1);
  BufferManager::RemoveVar("b");
  EXPECT_EQ(BufferManager::buffer, nullptr);
  // A write after the table was dropped builds a new one.
  BufferManager::SetVar("c", 3);
  EXPECT_EQ(BufferManager::GetVar<int>("c"), 3);
}

}  // namespace
}  // namespace Kelvo
