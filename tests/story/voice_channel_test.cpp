/*
 * Checks the static voice channel directly, without characters. Play_By_Name respects a line
 * already holding the channel, while StopAnd_Play_By_Name_Once cuts in. Both return an identity
 * for the clip, or 0 when there is none, and that number is what IsThisClipEnded takes. Despite
 * its name, IsThisClipEnded answers true while the clip is playing and false once it is over or if
 * it was dropped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/random.h"
#include "story/sound/sound_effects_controller.h"
#include "story/toolkit/static_params.h"
#include "tests/story/story_fixture.h"

namespace Bomsel::StoryTests {
namespace {

using Channel = SoundEffectsController;

class VoiceChannelTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    AddClip("kd-5", 2);
    AddClip("kd-6", 2);
    AddClip("m-3", 1);
  }
  // The clip of the line playing now, or "" when none.
  static std::string Current() {
    const SoundTrack* track = Channel::soundTrackNOW.get();
    return track && !track->isDestroyed() ? track->clip()->name() : "";
  }
};

TEST_F(VoiceChannelTest, ALineAskedForWhileAnotherPlaysIsDroppedUntilThatOneEnds) {
  const int five = Channel::Play_By_Name("kd-5");
  EXPECT_NE(five, 0);
  EXPECT_TRUE(Channel::isPlayingAny);
  const int six = Channel::Play_By_Name("kd-6");
  EXPECT_NE(six, five) << "the identity is given even for a dropped line";
  EXPECT_EQ(Current(), "kd-5");
  // The dropped line has an identity but no track, so a caller polling it sees it as over at once.
  EXPECT_FALSE(Channel::IsThisClipEnded(six));

  // A 2 s clip takes 20 frames: it still plays after 19, and the next tick ends it.
  Tick(19);
  EXPECT_TRUE(Channel::IsThisClipEnded(five));
  Tick();
  EXPECT_FALSE(Channel::IsThisClipEnded(five)) << "over in the frame its track ends";
  EXPECT_FALSE(Channel::isPlayingAny);
  // The identity belongs to the clip, not to one playing of it: the earlier dropped request
  // returned the same number.
  EXPECT_EQ(Channel::Play_By_Name("kd-6"), six);
  EXPECT_TRUE(Channel::IsThisClipEnded(six));
}

TEST_F(VoiceChannelTest, ALineAfterStopAllSpeaksAndKeepsTheChannelWhenTheStoppedOneEnds) {
  Channel::Play_By_Name("kd-5");
  Tick(3);
  Channel::StopAll();
  const int six = Channel::Play_By_Name("kd-6");
  EXPECT_TRUE(Channel::IsThisClipEnded(six));
  // The stopped track is cleared away only in this tick, after its successor has started. Its end
  // must not mark the channel free, or the line asked for next would cut into "kd-6".
  Tick();
  ASSERT_EQ(engine::GameObject::Find("[~SOUND]kd-5"), nullptr) << "the stopped line is over";
  EXPECT_TRUE(Channel::isPlayingAny);
  Channel::Play_By_Name("m-3");
  EXPECT_EQ(Current(), "kd-6") << "the line after StopAll still holds the channel";
}

TEST_F(VoiceChannelTest, AnInterruptingLinePlaysWithoutTakingTheChannelButFreesItWhenDone) {
  Channel::Play_By_Name("kd-5");
  const int three = Channel::StopAnd_Play_By_Name_Once("m-3");
  EXPECT_TRUE(Channel::IsThisClipEnded(three));
  EXPECT_FALSE(Channel::isPlayingAny);

  // A waiting line may start beside it; the interrupting line's end frees the channel anyway.
  Channel::Play_By_Name("kd-6");
  EXPECT_TRUE(Channel::isPlayingAny);
  // "m-3" lasts 10 frames and "kd-6" 20, so the flag drops while "kd-6" is still halfway through
  // and remains the current track.
  Tick(10);
  EXPECT_FALSE(Channel::isPlayingAny);
  EXPECT_EQ(Current(), "kd-6");
}

TEST_F(VoiceChannelTest, AMissingClipGivesNoIdentityAndNothingPlays) {
  EXPECT_EQ(Channel::Play_By_Name("kd-999"), 0);
  EXPECT_EQ(Channel::StopAnd_Play_By_Name_Once("kd-999"), 0);
  EXPECT_FALSE(Channel::isPlayingAny);
  EXPECT_FALSE(Channel::IsThisClipEnded(0)) << "nothing ever played";
  EXPECT_EQ(log.Count("LocalizationManager: Sound [kd-999] not found!"), 2);
}

TEST_F(VoiceChannelTest, WithEffectsOffALinePlaysSilentlyForItsWholeLength) {
  StaticParams::set_isSound(false);
  const int five = Channel::Play_By_Name("kd-5");
  // The track is created and runs at volume 0, so code waiting for the line keeps its timing.
  EXPECT_FLOAT_EQ(Channel::soundTrackNOW->volume(), 0);
  Tick(19);
  EXPECT_TRUE(Channel::IsThisClipEnded(five));
  Tick();
  EXPECT_FALSE(Channel::IsThisClipEnded(five));
}

TEST_F(VoiceChannelTest, ARandomLineIsOneOfTheList) {
  const std::vector<std::string> lines = {"kd-5", "kd-6"};
  std::vector<int> seen;
  for (uint32_t seed = 0; seed < 20; ++seed) {
    // Seeding makes each choice repeatable, and 20 different seeds give both lines a chance to
    // turn up.
    engine::Random::InitState(seed);
    const int line = Channel::StopAnd_Play_By_Name_Random(lines, false);
    EXPECT_TRUE(line == Channel::ClipIdentity(Channel::SelectSingle("kd-5")) ||
                line == Channel::ClipIdentity(Channel::SelectSingle("kd-6")));
    // Only identities not met before are kept, so the final size is the number of different lines
    // chosen.
    if (std::find(seen.begin(), seen.end(), line) == seen.end())
      seen.push_back(line);
  }
  EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace Bomsel::StoryTests
