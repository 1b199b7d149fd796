/*
 * Checks how playing sounds react to a game pause and to a fade-out, by stepping frames and
 * reading the AudioSource behind each handle. A frame lasts 0.1 s, so a 2-second clip at normal
 * pitch ends on frame 20. Sources play at 0.8 by default, which is the level the fades start from.
 * A fade ends as a stop does, without running the completion.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "framework/audio/audio_controller.h"
#include "framework/audio/stream_group.h"
#include "framework/services/pause_manager.h"
#include "tests/framework/audio/audio_fixture.h"

namespace Kelvo::AudioTests {
namespace {

class AudioPauseTest : public AudioTest {};

TEST_F(AudioPauseTest, SoundsStandStillWhileTheGamePausesUnlessTheyIgnoreThePause) {
  // The listener is paused before any sound is requested, so the check below can see that the
  // first use of the audio code releases it.
  engine::AudioListener::setPause(true);
  PlayingSound held = AudioControllerBase::Play({MakeClip("held", 2)}).Start();
  EXPECT_FALSE(engine::AudioListener::pause()) << "the first use releases the listener";
  PlayingSound free = AudioControllerBase::Play({MakeClip("free", 2)}).IgnorePause(true).Start();

  PauseManager::OnPause().Invoke(true);
  Tick(10);
  // The held source still reports that it is playing although its position stays at 0, so the
  // position is what shows the pause.
  EXPECT_DOUBLE_EQ(SourceOf(held).time(), 0);
  EXPECT_TRUE(SourceOf(held).isPlaying());
  EXPECT_DOUBLE_EQ(SourceOf(free).time(), 1);
  Tick(10);
  EXPECT_FALSE(free.IsPlaying());
  // By now 50 frames, or 5 s, have gone by for a 2-second clip. Time spent paused must not count
  // towards its end.
  Tick(30);
  EXPECT_TRUE(held.IsPlaying()) << "a held sound is not over";

  PauseManager::OnPause().Invoke(false);
  // The held clip has its full 2 s left after the pause, so it is still alive after 19 frames and
  // ends on the 20th.
  Tick(19);
  EXPECT_TRUE(held.IsPlaying());
  Tick();
  EXPECT_FALSE(held.IsPlaying());
}

class AudioFadeTest : public AudioTest {
 protected:
  AudioStreamContainer& fx() { return *AudioController::GetGroup(StreamGroup::FX); }
};

TEST_F(AudioFadeTest, AFadeLowersTheVolumeEvenlyAndThenStopsWithoutCompletion) {
  int completed = 0;
  // A looping sound has no end of its own, so the fade gets the full second asked for. The name is
  // matched without regard to case, and StopSound returns how many sounds it stopped.
  PlayingSound sound = AudioControllerBase::Play({MakeClip("hum", 2)})
                           .Loop(true)
                           .OnComplete(Counter(completed))
                           .Start();
  engine::AudioSource& source = SourceOf(sound);
  EXPECT_EQ(fx().StopSound("HUM", 1), 1);
  Tick(5);
  // Half of the one-second fade is done: 0.8 * (1 - 0.5) = 0.4. After nine frames 0.8 * 0.1 = 0.08
  // is left, and the tenth frame ends the sound.
  EXPECT_NEAR(source.volume(), 0.4f, 1e-5f);
  Tick(4);
  EXPECT_NEAR(source.volume(), 0.08f, 1e-5f);
  EXPECT_TRUE(sound.IsPlaying());
  Tick();
  EXPECT_FALSE(sound.IsPlaying());
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.clip(), nullptr);
  Tick(30);
  EXPECT_EQ(completed, 0);
}

TEST_F(AudioFadeTest, AFadeOfASoundThatEndsIsCutToItsTimeLeft) {
  PlayingSound sound = AudioControllerBase::Play({MakeClip("door", 2)}).Start();
  Tick(15);
  fx().StopSounds(2);  // 0.5 s left, so the fade takes 0.5 s
  Tick(2);
  // Two frames are 0.2 s of a 0.5 s fade, so 0.6 of the starting 0.8 remains. Had the fade kept
  // its 2 s, the volume would still be 0.72 here.
  EXPECT_NEAR(SourceOf(sound).volume(), 0.8f * 0.6f, 1e-5f);
  Tick(3);
  EXPECT_FALSE(sound.IsPlaying());
}

TEST_F(AudioFadeTest, AFadeWithNoTimeLeftStopsAtOnce) {
  int completed = 0;
  // At pitch 2 the time left (length / pitch - position) is negative after 0.6 s.
  PlayingSound sound = AudioControllerBase::Play({MakeClip("fast", 2)})
                           .Pitch(2)
                           .OnComplete(Counter(completed))
                           .Start();
  // At pitch 2 the position moves 1.2 s in these six frames, so the time left is 2 / 2 - 1.2 =
  // -0.2.
  Tick(6);
  ASSERT_LT(sound.TimeLeft(), 0);
  engine::AudioSource& source = SourceOf(sound);
  // With a negative time left there is nothing to fade over, so the sound must be over when the
  // call returns, with no frame in between.
  EXPECT_EQ(fx().StopSound("fast", 1), 1);
  EXPECT_FALSE(sound.IsPlaying());
  EXPECT_FLOAT_EQ(source.volume(), 0);
  Tick(10);
  EXPECT_EQ(completed, 0);
  // The source was left at volume 0 by the fade; a new request must still be able to start
  // afterwards.
  EXPECT_TRUE(AudioControllerBase::Play({MakeClip("next", 1)}).Start().IsPlaying());
}

}  // namespace
}  // namespace Kelvo::AudioTests
