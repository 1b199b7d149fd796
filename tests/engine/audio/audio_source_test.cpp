/*
 * Checks a source's own account of its playing: whether it plays, where it stands in its clip, and
 * what the engine's clip history has counted. No samples are involved; a clip is just a name and a
 * length, and positions advance in Tick by 0.1 s of real time × time scale × pitch. State set by
 * Play, Pause, Stop or a new position shows at once, while progress and endings show after a
 * frame. Much of the arithmetic uses clips of 1 s, which end on the tenth frame at normal speed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

class AudioSourceTest : public EngineTest {
 protected:
  // A source on an object of its own, holding a clip of `seconds` at 44100 Hz.
  static AudioSource* MakeSource(double seconds = 1.0, std::string name = "Speaker") {
    // The object's name turns up in the logged messages, so the tests that read the log depend on
    // the default given here.
    auto* source = GameObject::Create(std::move(name))->AddComponent<AudioSource>();
    source->set_clip(std::make_shared<AudioClip>("clip", seconds));
    return source;
  }
  // Named differently from the clip of MakeSource, so that the history can tell a one-shot from
  // the source's own clip.
  static std::shared_ptr<AudioClip> Clip(double seconds) {
    return std::make_shared<AudioClip>("shot", seconds);
  }
};

// A one-second clip played from the start, then `frames` frames of 0.1 s real time.
struct Timeline {
  // Names the case in the test's name and in failures.
  const char* label;
  float pitch;
  bool loop;
  double time_scale;
  int frames;
  bool playing;
  // The position expected after the last frame, in seconds of the clip and not of the clock.
  double time;
  friend void PrintTo(const Timeline& c, std::ostream* out) { *out << c.label; }
};

class PlaybackTimeline : public AudioSourceTest, public ::testing::WithParamInterface<Timeline> {};

// The position is frames × 0.1 × time scale × pitch, counted back from the end when pitch is
// negative and wrapped at the clip's length when looping.
TEST_P(PlaybackTimeline, PositionFollowsGameTimeTimesPitch) {
  const Timeline& c = GetParam();
  Time::setTimeScale(c.time_scale);
  AudioSource* source = MakeSource(1.0);
  source->pitch = c.pitch;
  source->loop = c.loop;
  source->Play();
  Tick(c.frames);
  EXPECT_EQ(source->isPlaying(), c.playing);
  EXPECT_DOUBLE_EQ(source->time(), c.time);
  // Rounded to the nearest sample, as 0.9 × 44100 in floating point may fall just beside 39690.
  EXPECT_EQ(source->timeSamples(), std::llround(c.time * 44100)) << "samples are time × frequency";
}

// The cases stand on either side of an end: nine frames reach 0.9 and the tenth reaches 1.0, which
// stops the source and sets it to 0. A loop keeps the remainder: 13 frames make 1.3, so 0.3.
// Backwards, three frames from the end leave 0.7.
INSTANTIATE_TEST_SUITE_P(
    AudioSourceTest, PlaybackTimeline,
    ::testing::Values(Timeline{"NinthFrameStillPlays", 1, false, 1, 9, true, 0.9},
                      Timeline{"TenthFrameEndsAndReturnsToZero", 1, false, 1, 10, false, 0},
                      Timeline{"DoublePitchOnItsFourthFrame", 2, false, 1, 4, true, 0.8},
                      Timeline{"DoublePitchEndsOnTheFifth", 2, false, 1, 5, false, 0},
                      Timeline{"HalfPitchTakesTwice", 0.5f, false, 1, 19, true, 0.95},
                      Timeline{"LoopWraps", 1, true, 1, 13, true, 0.3},
                      Timeline{"LoopAtDoublePitchWraps", 2, true, 1, 7, true, 0.4},
                      Timeline{"HalfTimeScaleHalvesTheAdvance", 1, false, 0.5, 10, true, 0.5},
                      Timeline{"TimeScaleZeroStandsStill", 1, false, 0, 30, true, 0},
                      Timeline{"NegativePitchRunsBackFromTheEnd", -1, false, 1, 3, true, 0.7},
                      Timeline{"NegativePitchEndsAtTheStart", -1, false, 1, 10, false, 0}),
    [](const auto& info) { return std::string(info.param.label); });

// Plays its object's source in its first Update.
class PlayInFirstUpdate : public Component {
 protected:
  // Play on a playing source starts it again, so without the flag each frame would throw the
  // position back to 0.
  void Update() override {
    if (!played_)
      gameObject().GetComponent<AudioSource>()->Play();
    played_ = true;
  }

 private:
  bool played_ = false;
};

// The first three frames bring game time to 0.3. The next one moves it to 0.4 before Update runs,
// so the sound begins at 0.4 and none of that frame counts towards it.
TEST_F(AudioSourceTest, ASoundStartedInAFrameHasPlayedTheGameTimeSinceThen) {
  Tick(3);
  AudioSource* source = MakeSource(1.0);
  source->gameObject().AddComponent<PlayInFirstUpdate>();
  Tick();  // plays at game time 0.4
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0) << "the frame's time passed before the sound began";
  Tick(9);
  EXPECT_DOUBLE_EQ(source->time(), 0.9);
  Tick();
  EXPECT_FALSE(source->isPlaying()) << "it ends exactly its length after it began";
}

// Both sources play 0.2 s first. Of the 20 paused frames the exempt one needs eight to reach its
// end, while the other keeps its place.
TEST_F(AudioSourceTest, ListenerPauseHoldsEverySourceButTheExemptOnes) {
  AudioSource* held = MakeSource(1.0, "Held");
  AudioSource* exempt = MakeSource(1.0, "Exempt");
  exempt->ignoreListenerPause = true;
  held->Play();
  exempt->Play();
  Tick(2);

  AudioListener::setPause(true);
  Tick(20);
  EXPECT_TRUE(held->isPlaying()) << "a held source still reports that it plays";
  EXPECT_DOUBLE_EQ(held->time(), 0.2);
  EXPECT_FALSE(exempt->isPlaying()) << "the exempt source played on to its end";

  AudioListener::setPause(false);
  // Goes on from 0.2, so seven frames make 0.9 and the eighth reaches the end; the 2 s of pause
  // are not caught up.
  Tick(7);
  EXPECT_TRUE(held->isPlaying());
  EXPECT_DOUBLE_EQ(held->time(), 0.9);
  Tick();
  EXPECT_FALSE(held->isPlaying());
}

// One source passes through all its states, and each position builds on the one before: 0.3 held,
// 0.5 after UnPause, 0.6 after Play on the paused source, then back to 0.
TEST_F(AudioSourceTest, PauseHoldsThePlaceAndStopReturnsToTheStart) {
  AudioSource* source = MakeSource(1.0);
  source->Play();
  Tick(3);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  Tick(5);
  EXPECT_DOUBLE_EQ(source->time(), 0.3);

  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  Tick(2);
  EXPECT_DOUBLE_EQ(source->time(), 0.5);

  // What Play does depends on the state it finds: here the source is paused and continues, while
  // the next call finds it playing and restarts it.
  source->Pause();
  source->Play();
  Tick();
  EXPECT_DOUBLE_EQ(source->time(), 0.6) << "Play on a paused source goes on from its place";

  source->Play();
  EXPECT_EQ(source->time(), 0.0) << "Play on a playing source starts again";
  Tick();
  EXPECT_DOUBLE_EQ(source->time(), 0.1);

  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0);
  Tick(3);
  EXPECT_EQ(source->time(), 0.0) << "a stopped source does not advance";
}

TEST_F(AudioSourceTest, PlayStartsWhereThePositionWasSet) {
  AudioSource* source = MakeSource(1.0);
  // Set before Play on a source that never played, so Play has to keep it. 0.75 × 44100 = 33075.
  source->set_time(0.75);
  EXPECT_EQ(source->timeSamples(), 33075);
  source->Play();
  Tick(2);
  EXPECT_DOUBLE_EQ(source->time(), 0.95);
  // The third frame would reach 1.05, past the end, so the source stops.
  Tick();
  EXPECT_FALSE(source->isPlaying());

  source->set_timeSamples(22050);
  EXPECT_DOUBLE_EQ(source->time(), 0.5);
  source->set_time(-1);
  EXPECT_EQ(source->timeSamples(), 0) << "setting clamps into the clip";
  // The greatest position is the clip's length itself, 44100, and not the last sample, 44099.
  source->set_time(7);
  EXPECT_EQ(source->timeSamples(), 44100);
  source->set_timeSamples(-20);
  EXPECT_EQ(source->timeSamples(), 0);
  // Too large for 32 bits, so a position narrowed to int before the clamp would show up here.
  source->set_timeSamples(int64_t{1} << 40);
  EXPECT_DOUBLE_EQ(source->time(), 1.0);
}

TEST_F(AudioSourceTest, AnotherClipStopsTheSourceAndWithoutOneNothingPlays) {
  AudioSource* source = MakeSource(1.0);
  source->Play();
  Tick(3);
  source->set_clip(source->clip());
  EXPECT_TRUE(source->isPlaying()) << "the same clip changes nothing";
  // A different clip stops playback and drops the old position of 0.3.
  source->set_clip(Clip(2.0));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0);

  LogCapture capture;
  source->set_clip(nullptr);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(capture.Contains("AudioSource: the audio source of 'Speaker' has no clip to play"));
  // Without a clip there is no length to move in, so the position stays 0.
  source->set_time(0.5);
  EXPECT_EQ(source->time(), 0.0);
}

// Two frames use up 0.2 of the 0.25 s. The third ends at 0.3, which leaves 0.05 s for the clip;
// nine more make 0.95 and the next passes the end.
TEST_F(AudioSourceTest, PlayDelayedWaitsInGameTimeWhileCountingAsPlaying) {
  AudioSource* source = MakeSource(1.0);
  source->PlayDelayed(0.25);
  Tick(2);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0);
  Tick();
  EXPECT_DOUBLE_EQ(source->time(), 0.05) << "the rest of the frame after the delay plays";
  Tick(9);
  EXPECT_DOUBLE_EQ(source->time(), 0.95);
  Tick();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsKeepTheSourcePlayingUntilTheLastEnds) {
  // Made without a clip of its own, which PlayOneShot does not need.
  auto* source = GameObject::Create("Effects")->AddComponent<AudioSource>();
  source->PlayOneShot(Clip(0.2));
  source->PlayOneShot(Clip(0.5), 0.5f);
  EXPECT_TRUE(source->isPlaying());
  // At 0.4 s the first one-shot has ended and the second has 0.1 s left, so one more frame
  // silences the source.
  Tick(4);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0) << "one-shots do not move the clip's position";
  Tick();
  EXPECT_FALSE(source->isPlaying());

  // The source's own clip ends after three frames and the one-shot after six, so in between it
  // counts as playing with its position already back at 0.
  AudioSource* voiced = MakeSource(0.3, "Voiced");
  voiced->Play();
  voiced->PlayOneShot(Clip(0.6));
  Tick(3);
  EXPECT_EQ(voiced->time(), 0.0) << "the clip has ended";
  EXPECT_TRUE(voiced->isPlaying()) << "the one-shot still runs";
  Tick(3);
  EXPECT_FALSE(voiced->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPauseAndStopWithTheirSource) {
  auto* source = GameObject::Create("Effects")->AddComponent<AudioSource>();
  source->PlayOneShot(Clip(0.3));
  Tick();
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  // Longer than the one-shot itself: had it run on through the pause, it would be over before
  // UnPause.
  Tick(10);
  source->UnPause();
  Tick();
  EXPECT_TRUE(source->isPlaying()) << "0.2 s of the one-shot played, the pause held it";
  Tick();
  EXPECT_FALSE(source->isPlaying());

  LogCapture capture;
  source->PlayOneShot(nullptr);
  EXPECT_TRUE(capture.Contains("PlayOneShot on the audio source of 'Effects' was given no clip"));
  // Five seconds are far from over, so only Stop can be what ends it.
  source->PlayOneShot(Clip(5));
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysOnAwake) {
  AudioSource* source = MakeSource(1.0);
  // Set after the component was added, so this first playback has to be started by hand.
  source->playOnAwake = true;
  source->Play();
  Tick(3);
  source->set_enabled(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0);

  LogCapture capture;
  source->Play();
  source->PlayOneShot(Clip(1));
  EXPECT_FALSE(source->isPlaying());
  // One message for Play and one for PlayOneShot; neither leaves anything waiting to begin once
  // the source is enabled.
  EXPECT_EQ(capture.Count("on the disabled audio source of 'Speaker' is ignored"), 2);

  // Nothing but the flag starts it here, and it begins at 0 rather than at the 0.3 s it had
  // reached before.
  source->set_enabled(true);
  EXPECT_TRUE(source->isPlaying()) << "it plays on awake";
  Tick();
  EXPECT_DOUBLE_EQ(source->time(), 0.1);

  source->gameObject().SetActive(false);
  EXPECT_FALSE(source->isPlaying()) << "an inactive object's source stops too";
}

// A source can go in three ways: the component alone, its object, or a parent of its object. All
// are playing at that moment, and the frames that follow must run without them.
TEST_F(AudioSourceTest, DestroyedSourcesAndObjectsLeaveTheAudioPhase) {
  AudioSource* component = MakeSource(1.0, "Component");
  AudioSource* on_object = MakeSource(1.0, "Object");
  AudioSource* survivor = MakeSource(1.0, "Survivor");
  GameObject* parent = GameObject::Create("Parent");
  AudioSource* on_child = MakeSource(1.0, "Child");
  on_child->transform().SetParent(&parent->transform(), false);
  for (AudioSource* source : {component, on_object, survivor, on_child})
    source->Play();
  // Taken before the destruction, as the plain pointers may not be used after it. A handle can
  // still be asked, and turns false once its source is gone.
  Handle<AudioSource> gone[] = {component, on_object, on_child};

  Destroy(component);
  Destroy(&on_object->gameObject());
  Destroy(parent);
  Tick(3);
  for (const Handle<AudioSource>& handle : gone)
    EXPECT_FALSE(handle);
  EXPECT_DOUBLE_EQ(survivor->time(), 0.3);
}

// The source and the listener keep the same rule, so one table serves both. NaN becomes 0, that is
// silence.
TEST_F(AudioSourceTest, VolumesAreClampedToZeroThroughOne) {
  AudioSource* source = MakeSource();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::pair<float, float> cases[] = {{0.4f, 0.4f}, {1.5f, 1}, {-0.2f, 0}, {nan, 0}};
  for (auto [given, kept] : cases) {
    source->set_volume(given);
    AudioListener::setVolume(given);
    EXPECT_EQ(source->volume(), kept) << given;
    EXPECT_EQ(AudioListener::volume(), kept) << given;
  }
}

TEST_F(AudioSourceTest, TheHistoryCountsClipsWhenTheyBeginAndTellsWhatPlaysNow) {
  const ClipHistory& history = engine_.audio().clipHistory();
  AudioSource* source = MakeSource(0.3);
  // Both are counted before any frame has run: a play without a delay begins in the call itself.
  source->Play();
  source->PlayOneShot(Clip(0.5));
  EXPECT_EQ(history.TimesBegun("clip"), 1);
  EXPECT_EQ(history.TimesBegun("shot"), 1);
  EXPECT_TRUE(source->IsPlayingClip("clip"));
  EXPECT_TRUE(source->IsPlayingClip("shot"));
  // After 0.3 s the source's clip is over and the one-shot of 0.5 s goes on, so one source gives a
  // different answer for each name.
  Tick(3);
  EXPECT_FALSE(source->IsPlayingClip("clip")) << "the clip has run";
  EXPECT_TRUE(source->IsPlayingClip("shot"));
  EXPECT_EQ(history.TimesBegun("clip"), 1) << "heard once, and remembered after its end";

  // A delayed play begins when its delay has run, and not at all when stopped before.
  AudioSource* late = MakeSource(1.0, "Late");
  // Given a name of its own, so its count is not mixed with the plays of the other source.
  late->set_clip(std::make_shared<AudioClip>("late", 1.0));
  late->PlayDelayed(0.25);
  Tick(2);
  EXPECT_EQ(history.TimesBegun("late"), 0);
  EXPECT_FALSE(late->IsPlayingClip("late")) << "still waiting";
  // The delay of 0.25 s runs out within this third frame, and only then does the count go up.
  Tick();
  EXPECT_EQ(history.TimesBegun("late"), 1);
  EXPECT_TRUE(late->IsPlayingClip("late"));
  // Stopped with the whole delay still ahead. The ten frames cover more than 0.5 s, so a start
  // left pending would be counted by then.
  late->PlayDelayed(0.5);
  late->Stop();
  Tick(10);
  EXPECT_EQ(history.TimesBegun("late"), 1);

  // The count rises with Play although no frame follows, and Pause does not take it back; only the
  // question of what plays now turns false.
  source->Play();
  source->Pause();
  EXPECT_EQ(history.TimesBegun("clip"), 2);
  EXPECT_FALSE(source->IsPlayingClip("clip")) << "paused";
  EXPECT_EQ(history.TimesBegun("never"), 0);
}

}  // namespace
}  // namespace engine::testing
