/*
 * Checks the record of opened and passed levels kept in the preferences, when it is written out,
 * and the order in which levels follow each other. Writes change the stored values at once, but
 * the save waits for the next frame.
 */
#include "story/progress/level_progress.h"

#include <gtest/gtest.h>

#include "tests/story/story_fixture.h"

namespace Bomsel::StoryTests {
namespace {

class LevelProgressTest : public StoryTest {};

TEST_F(LevelProgressTest, KeysAreTheLevelNameAndItsPassedMark) {
  EXPECT_FALSE(LevelProgress::IsOpen("Scene2")) << "a missing key reads 0";
  LevelProgress::Open("Scene2");
  LevelProgress::MarkPassed("Scene11ValleyBall");

  EXPECT_EQ(prefs().GetInt("Scene2"), 1);
  EXPECT_EQ(prefs().GetInt("Scene11ValleyBall_passed"), 1);
  EXPECT_TRUE(LevelProgress::IsOpen("Scene2"));
  EXPECT_TRUE(LevelProgress::IsPassed("Scene11ValleyBall"));
  // Opening and passing are separate keys, so an open level does not count as passed.
  EXPECT_FALSE(LevelProgress::IsPassed("Scene2"));
}

TEST_F(LevelProgressTest, TheWritesOfAFrameAreSavedOnceAtTheNextFrame) {
  // This frame lets any save still waiting go through, so the count taken next is a steady base.
  Tick();
  const int before = prefs().save_count();
  LevelProgress::Open("Scene6");
  LevelProgress::MarkPassed("Scene5");
  EXPECT_EQ(prefs().save_count(), before) << "not inside the write";
  Tick();
  EXPECT_EQ(prefs().save_count(), before + 1) << "one save for both keys";
  Tick(3);
  EXPECT_EQ(prefs().save_count(), before + 1);
}

TEST_F(LevelProgressTest, TheChainSkipsScenesThatAreNoMapLevelsAndClosesOnScene11) {
  EXPECT_EQ(LevelProgress::NextLevel("Scene1"), "Scene2");
  EXPECT_EQ(LevelProgress::NextLevel("Scene3"), "Scene5");
  EXPECT_EQ(LevelProgress::NextLevel("Scene6"), "Scene8");
  // The last level leads back to one already in the chain, so following NextLevel never runs out;
  // a walk over the levels needs Chain instead.
  EXPECT_EQ(LevelProgress::NextLevel("Scene12"), "Scene11");
  EXPECT_EQ(LevelProgress::NextLevel("Scene4"), "") << "no map level";
  EXPECT_EQ(LevelProgress::Chain().size(), 10u);
}

}  // namespace
}  // namespace Bomsel::StoryTests
