/*
 * Checks that capability flags combine as a bit set and that clips, playables and graphs start
 * with usable defaults.
 */
#include "engine/animation/sequencer.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

TEST(SequencerTest, CapabilitiesCombineAndASetHoldsOnlyWhatWasPutIn) {
  const ClipCaps caps = ClipCaps::ClipIn | ClipCaps::Blending;
  EXPECT_TRUE(HasCaps(caps, ClipCaps::ClipIn));
  EXPECT_TRUE(HasCaps(caps, ClipCaps::ClipIn | ClipCaps::Blending));
  EXPECT_FALSE(HasCaps(caps, ClipCaps::Looping));
  // A query for several capabilities needs all of them: ClipIn is there, Looping is not, so the
  // answer is false.
  EXPECT_FALSE(HasCaps(caps, ClipCaps::ClipIn | ClipCaps::Looping));
  // Asking for nothing succeeds on whatever set is given.
  EXPECT_TRUE(HasCaps(caps, ClipCaps::None));
  EXPECT_FALSE(HasCaps(ClipCaps::None, ClipCaps::Extrapolation));
}

TEST(SequencerTest, ANewClipStartsAtItsAssetsBeginningAtItsOwnSpeed) {
  const TimelineClip clip;
  EXPECT_EQ(clip.asset, nullptr);
  EXPECT_EQ(clip.clipIn, 0);
  EXPECT_EQ(clip.timeScale, 1);
  EXPECT_TRUE(Playable{}.IsNull());
  EXPECT_FALSE(Playable{std::make_shared<PlayableBehaviour>()}.IsNull());
  EXPECT_EQ(PlayableGraph{}.timeUpdateMode, DirectorUpdateMode::GameTime);
}

}  // namespace
}  // namespace engine
