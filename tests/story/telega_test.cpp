/*
 * Drives a trolley whose rolling sound follows its Animator: a new pass starts when the last one
 * ends, for as long as the Animator is enabled and effects are on. The fixture puts both
 * components on one object, and each test adds the clip, if it wants one, before the first tick,
 * because a failed lookup is not repeated.
 */
#include "story/props/telega.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/objects/game_object.h"
#include "story/toolkit/static_params.h"
#include "tests/story/story_fixture.h"

namespace Bomsel::StoryTests {
namespace {

class TelegaTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    engine::GameObject* go = engine::GameObject::Create("Telega");
    // The Animator is added first, so it is already on the object when the trolley is created.
    animator_ = go->AddComponent<engine::Animator>();
    trolley_ = go->AddComponent<Telega>();
  }
  bool Rolling() const { return trolley_->aus->isPlaying(); }

  engine::Animator* animator_ = nullptr;
  Telega* trolley_ = nullptr;
};

TEST_F(TelegaTest, RollsPassAfterPassWhileTheAnimatorRunsAndStopsAtOnceWhenItIsOff) {
  AddClip(Telega::kRollingClip, 1);
  Tick();
  ASSERT_TRUE(trolley_->aus);
  EXPECT_EQ(trolley_->anim.get(), animator_);
  EXPECT_TRUE(Rolling());
  Tick(25);  // past two ends of the 1 s clip
  EXPECT_TRUE(Rolling()) << "each end is followed by a new pass in the same frame";

  animator_->set_enabled(false);
  Tick();
  EXPECT_FALSE(Rolling()) << "stopped in the first frame with the animator off";
  Tick(5);
  EXPECT_FALSE(Rolling());

  animator_->set_enabled(true);
  Tick();
  EXPECT_TRUE(Rolling()) << "switched on again, the sound starts again";
}

TEST_F(TelegaTest, WithEffectsOffAPlayingPassIsLeftToEndAndNoNewOneStarts) {
  AddClip(Telega::kRollingClip, 1);
  Tick();
  ASSERT_TRUE(Rolling());
  StaticParams::set_isSound(false);
  // Effects are already off here, so the disabled Animator no longer cuts the sound as it does in
  // the test above.
  animator_->set_enabled(false);
  // The pass has used 1 + 5 of its 10 frames; the 6 that follow carry it past its end.
  Tick(5);
  EXPECT_TRUE(Rolling()) << "effects off: the trolley touches nothing";
  Tick(6);
  EXPECT_FALSE(Rolling()) << "the pass ended by itself";
  animator_->set_enabled(true);
  Tick(3);
  EXPECT_FALSE(Rolling());
}

TEST_F(TelegaTest, AMissingClipIsLookedUpOnceAndTheTrolleyStaysSilent) {
  Tick(20);
  EXPECT_FALSE(Rolling());
  EXPECT_EQ(log.Count("Sound [тележка едет] not found!"), 1);
}

}  // namespace
}  // namespace Bomsel::StoryTests
