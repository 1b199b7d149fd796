#include "engine/tween.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(TweenManagerTest, PauseAllPausesOnlyPlayingTweensAndPlayResumes) {
  TweenManager tweens;
  auto first = tweens.Add(std::make_shared<Tween>());
  auto already_paused = tweens.Add(std::make_shared<Tween>());
  auto third = tweens.Add(std::make_shared<Tween>());
  already_paused->Pause();
  EXPECT_THAT(tweens.PausedTweens(), ElementsAre(already_paused));

  EXPECT_EQ(tweens.PauseAll(), 2);
  EXPECT_FALSE(first->IsPlaying());
  EXPECT_THAT(tweens.PausedTweens(), ElementsAre(first, already_paused, third));
  EXPECT_EQ(tweens.PauseAll(), 0);

  tweens.Play(first);
  tweens.Play(third);
  tweens.Play(nullptr);
  EXPECT_TRUE(first->IsPlaying());
  EXPECT_THAT(tweens.PausedTweens(), ElementsAre(already_paused));
}

TEST(TweenManagerTest, InitAndCapacityAreKept) {
  TweenManager tweens;
  EXPECT_FALSE(tweens.initialized());
  EXPECT_THAT(tweens.PausedTweens(), IsEmpty());
  tweens.Init(true, false, LogBehaviour::Verbose);
  tweens.SetCapacity(500, 80);
  EXPECT_TRUE(tweens.initialized());
  EXPECT_TRUE(tweens.recycle_all());
  EXPECT_FALSE(tweens.safe_mode());
  EXPECT_EQ(tweens.log_behaviour(), LogBehaviour::Verbose);
  EXPECT_EQ(tweens.tweener_capacity(), 500);
  EXPECT_EQ(tweens.sequence_capacity(), 80);
}

}  // namespace
}  // namespace engine
