/*
 * Checks how characters speak. The Say coroutine and the polled calls TalkDelayed and Talk all go
 * through one static voice channel, so tamsi and ferlo compete for it. A poll starts its line on
 * the first call and answers true until that line is over, cut off or refused. Time is counted in
 * frames of 0.1 s, so a 2 s clip lasts 20 ticks and a 3 s clip lasts 30.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/time.h"
#include "story/sound/sound_effects_controller.h"
#include "story/toolkit/static_params.h"
#include "tests/story/character_fixture.h"

namespace Bomsel::StoryTests {
namespace {

using Channel = SoundEffectsController;

class TalkTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    AddClip("kd-5", 2);
    AddClip("kd-6", 2);
    AddClip("m-3", 3);
    tamsi = MakeCharacter("Tamsi", {0, 0});
    ferlo = MakeCharacter("Ferlo", {2, 0}, PlayerType::ferlo);
    Tick();
  }
  static int64_t Frame() { return engine::Time::frameCount(); }
  // A track can be destroyed while the handle is still held, so both checks come before the clip
  // is read; either case gives an empty string.
  static std::string Current() {
    const SoundTrack* track = Channel::soundTrackNOW.get();
    return track && !track->isDestroyed() ? track->clip()->name() : "";
  }

  PlayerController* tamsi = nullptr;
  PlayerController* ferlo = nullptr;
};

// A scene script: says two lines one after the other and notes when each is over.
engine::Routine TwoLines(engine::Handle<PlayerController> speaker, std::vector<int64_t>* ends) {
  // Yielding the inner routine suspends this one until the line is over, so the push_back after it
  // records that very frame. The vector must outlive the routine, which holds only a pointer to
  // it.
  co_yield StaticParams::Say(speaker, "kd-5");
  ends->push_back(engine::Time::frameCount());
  co_yield StaticParams::Say(speaker, "kd-6");
  ends->push_back(engine::Time::frameCount());
}

TEST_F(TalkTest, ASayTalksWhileItsLinePlaysAndEndsInTheFrameTheLineEnds) {
  const int64_t begun = Frame();
  const auto say = tamsi->StartCoroutine(StaticParams::Say(tamsi, "kd-5"));
  // No tick has passed yet: starting the coroutine already puts the line on the channel.
  EXPECT_EQ(Current(), "kd-5");
  Tick();
  EXPECT_TRUE(Bool(tamsi, "IdleTalking"));
  EXPECT_EQ(tamsi->animPlayer->currentStateName(), "Talk");
  // 1 + 18 = 19 frames are behind, one short of the 20 the line takes.
  Tick(18);
  EXPECT_TRUE(say.running());
  Tick();
  EXPECT_FALSE(say.running());
  EXPECT_EQ(Frame(), begun + 20);
  EXPECT_FALSE(Bool(tamsi, "IdleTalking"));
  EXPECT_EQ(tamsi->soundHash, 0);
}

TEST_F(TalkTest, ACallerWaitingOnSayGoesOnWhenEachLineIsOver) {
  std::vector<int64_t> ends;
  const int64_t begun = Frame();
  // The script runs on ferlo while tamsi speaks, so waiting does not depend on the two being the
  // same character.
  ferlo->StartCoroutine(TwoLines(tamsi, &ends));
  Tick(45);
  EXPECT_EQ(ends, (std::vector<int64_t>{begun + 20, begun + 40}));
}

TEST_F(TalkTest, ASayDuringAnotherSayStopsItAndSpeaks) {
  const auto first = tamsi->StartCoroutine(StaticParams::Say(tamsi, "kd-5"));
  Tick(5);
  const auto second = ferlo->StartCoroutine(StaticParams::Say(ferlo, "kd-6"));
  EXPECT_EQ(Current(), "kd-6") << "the line after StopAll speaks";
  Tick();
  EXPECT_FALSE(first.running()) << "its line is no longer the current one";
  EXPECT_FALSE(Bool(tamsi, "IdleTalking"));
  EXPECT_TRUE(Bool(ferlo, "IdleTalking"));
  // The second line began at frame 5 and has its own 20 frames: 1 + 18 leaves it running, one more
  // ends it.
  Tick(18);
  EXPECT_TRUE(second.running());
  Tick();
  EXPECT_FALSE(second.running());
}

TEST_F(TalkTest, ALineAskedForWhileAnotherWaitsItsTurnIsDropped) {
  EXPECT_TRUE(tamsi->TalkDelayed("kd-5"));
  EXPECT_FALSE(ferlo->TalkDelayed("kd-6")) << "the channel is busy: not played, over at once";
  EXPECT_EQ(Current(), "kd-5");
  EXPECT_FALSE(Bool(ferlo, "IdleTalking"));
  Tick();
  // Asking again for the same line is a poll of the one playing, not a new request, so it is not
  // refused.
  EXPECT_TRUE(tamsi->TalkDelayed("kd-5"));
}

TEST_F(TalkTest, TalkInterruptsAndTheInterruptedPollEndsAtOnce) {
  EXPECT_TRUE(tamsi->TalkDelayed("kd-5"));
  Tick(3);
  // Unlike TalkDelayed, Talk does not wait for a free channel: it takes over from the line
  // playing.
  EXPECT_TRUE(ferlo->Talk("m-3", false));
  EXPECT_EQ(Current(), "m-3");
  EXPECT_FALSE(tamsi->TalkDelayed("kd-5")) << "another line became the current one";
  EXPECT_FALSE(Bool(tamsi, "IdleTalking"));
  for (int i = 0; i < 29; ++i) {
    Tick();
    EXPECT_TRUE(ferlo->Talk("m-3", false)) << "frame " << i;
  }
  Tick();
  EXPECT_FALSE(ferlo->Talk("m-3", false));
}

TEST_F(TalkTest, AMissingLineIsOverAtItsFirstPoll) {
  EXPECT_FALSE(tamsi->TalkDelayed("kd-999"));
  EXPECT_FALSE(Bool(tamsi, "IdleTalking"));
  EXPECT_TRUE(log.Contains("LocalizationManager: Sound [kd-999] not found!"));
}

TEST_F(TalkTest, WithEffectsOffASayLastsAsLongAsItsLine) {
  StaticParams::set_isSound(false);
  const int64_t begun = Frame();
  const auto say = tamsi->StartCoroutine(StaticParams::Say(tamsi, "m-3"));
  // The bound of 100 keeps a routine that never ends from hanging the test; a 3 s line needs 30
  // passes.
  for (int i = 0; i < 100 && say.running(); ++i)
    Tick();
  EXPECT_EQ(Frame(), begun + 30);
}

TEST_F(TalkTest, StoppingSilencesTheChannelAndLipsMoveWithoutALine) {
  EXPECT_TRUE(tamsi->TalkDelayed("kd-5"));
  tamsi->StopTalking();
  EXPECT_FALSE(Bool(tamsi, "IdleTalking"));
  EXPECT_EQ(tamsi->soundHash, 0);
  EXPECT_TRUE(ferlo->TalkDelayed("kd-6")) << "the channel is free at once";

  tamsi->SimulateIdleTalking(true);
  EXPECT_TRUE(Bool(tamsi, "IdleTalking"));
  tamsi->SimulateIdleTalking(false);
  EXPECT_FALSE(Bool(tamsi, "IdleTalking"));
}

TEST_F(TalkTest, ARandomPhraseStopsTheChannelAndSaysOneOfItsLines) {
  EXPECT_TRUE(tamsi->TalkDelayed("m-3"));
  EXPECT_TRUE(ferlo->TalkDelayed_RandomPhrase({"kd-5", "kd-6"}, false));
  const std::string said = Current();
  EXPECT_TRUE(said == "kd-5" || said == "kd-6") << said;
}

}  // namespace
}  // namespace Bomsel::StoryTests
