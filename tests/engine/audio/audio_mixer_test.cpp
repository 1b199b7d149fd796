/*
 * Checks the samples the mixer makes from playing sources, against recordings whose values are
 * easy to predict. A clip carries only a name and a length; the mixer finds its samples by that
 * name in the fixture's recordings, so a test registers a recording, plays a source whose clip has
 * the same name, runs a frame and reads the last mix. Constant recordings show loudness, and
 * ramps, whose value is their own time, show which place of the clip was read. Outputs opened on
 * the mixer receive the same frames either as samples or as voices to sum themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/recordings.h"

namespace engine::testing {
namespace {

// The literal positions in the tables below, such as 2205 for half a test frame and 39690 for nine
// of them, hold for a rate of 44100.
constexpr int kRate = AudioMixer::kFrequency;
// The output frames of one test frame of 0.1 s.
constexpr int kFrameFrames = kRate / 10;

// Keeps every frame it hears.
class Recorder : public AudioOutput {
 public:
  // Appends rather than replaces, so the size of the whole run can be checked at the end. Samples
  // come in pairs, left then right, which makes two per output frame.
  void Write(std::span<const float> samples) override {
    heard.insert(heard.end(), samples.begin(), samples.end());
    ++writes;
  }
  std::vector<float> heard;
  int writes = 0;
};

class AudioMixerTest : public EngineTest {
 protected:
  // The mixer is handed a pointer to a member of this fixture. Members of a derived class are
  // destroyed before those of its base, where the engine lives, so the destructor has to take the
  // pointer back while the recordings still exist.
  AudioMixerTest() { mixer().setSampleSource(&recordings_); }
  ~AudioMixerTest() override { mixer().setSampleSource(nullptr); }

  AudioMixer& mixer() { return engine_.audio().mixer(); }
  // A source on an object of its own, holding the clip `name` of `seconds`.
  static AudioSource* MakeSource(const std::string& name, double seconds = 1.0) {
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->set_clip(std::make_shared<AudioClip>(name, seconds));
    return source;
  }
  // The left channel of output frame `frame` of the last frame.
  float Left(int frame) { return mixer().lastFrame()[2 * frame]; }

  // Filled by each test under the clip names it plays; a name not entered here is mixed as
  // silence.
  Recordings recordings_;
};

// One way of playing the constant recording, with the value expected in every output frame of the
// mix.
struct Loudness {
  const char* label;
  // Sets the source (playing a clip "level" whose samples are 0.5 left and -0.5 right) up and
  // plays it.
  std::function<void(AudioSource&, AudioMixerGroup&)> play;
  // Expected samples after all volumes and the final clipping, not the factors themselves.
  float left;
  float right;
  // Found by GoogleTest when it prints a parameter, so a failure shows the label instead of the
  // raw bytes of the struct.
  friend void PrintTo(const Loudness& c, std::ostream* out) { *out << c.label; }
};

class MixLoudness : public AudioMixerTest, public ::testing::WithParamInterface<Loudness> {};

// The factors multiply: sample × source volume × group volume × listener volume, and for a
// one-shot its own scale too. The recording is constant, so one pair of expected values fits the
// whole frame.
TEST_P(MixLoudness, EveryFrameOfTheMixIsTheRecordingTimesItsLoudness) {
  const Loudness& c = GetParam();
  recordings_.by_name["level"] = Level(1.0, 0.5f, -0.5f);
  AudioSource* source = MakeSource("level");
  auto group = std::make_shared<AudioMixerGroup>(AudioMixerGroup{"FX"});
  // The source and the test share this one group object, so a volume or mute that play sets on it
  // afterwards reaches the mix.
  source->outputAudioMixerGroup = group;
  c.play(*source, *group);
  Tick();
  const std::span<const float> mix = mixer().lastFrame();
  // Stereo output makes 2 × 4410 = 8820 samples. The check ends the test on a wrong size, so an
  // empty mix cannot pass by skipping the loop.
  ASSERT_EQ(mix.size(), size_t{2} * kFrameFrames) << "a frame of 0.1 s mixes 0.1 s";
  for (size_t i = 0; i < mix.size(); i += 2) {
    ASSERT_FLOAT_EQ(mix[i], c.left) << "left, output frame " << i / 2;
    ASSERT_FLOAT_EQ(mix[i + 1], c.right) << "right, output frame " << i / 2;
  }
}

INSTANTIATE_TEST_SUITE_P(
    AudioMixerTest, MixLoudness,
    ::testing::Values(Loudness{"FullVolume", [](AudioSource& s, AudioMixerGroup&) { s.Play(); },
                               0.5f, -0.5f},
                      Loudness{"HalfVolumeIsHalfAsLoud",
                               [](AudioSource& s, AudioMixerGroup&) {
                                 // 0.5 × 0.5 = 0.25: the volume is a plain linear factor.
                                 s.set_volume(0.5f);
                                 s.Play();
                               },
                               0.25f, -0.25f},
                      Loudness{"GroupAtHalf",
                               [](AudioSource& s, AudioMixerGroup& g) {
                                 g.volume = 0.5f;
                                 s.Play();
                               },
                               0.25f, -0.25f},
                      Loudness{"ListenerAtHalfTimesSourceAtHalf",
                               [](AudioSource& s, AudioMixerGroup&) {
                                 // 0.5 × 0.5 × 0.5 = 0.125, the recording's sample times both
                                 // volumes.
                                 AudioListener::setVolume(0.5f);
                                 s.set_volume(0.5f);
                                 s.Play();
                               },
                               0.125f, -0.125f},
                      Loudness{"MutedSourceIsSilent",
                               [](AudioSource& s, AudioMixerGroup&) {
                                 s.mute = true;
                                 s.Play();
                               },
                               0, 0},
                      Loudness{"MutedGroupIsSilent",
                               [](AudioSource& s, AudioMixerGroup& g) {
                                 g.mute = true;
                                 s.Play();
                               },
                               0, 0},
                      Loudness{"ListenerPauseSilences",
                               [](AudioSource& s, AudioMixerGroup&) {
                                 // The source is started while the listener is already paused, and
                                 // still nothing of it is heard.
                                 AudioListener::setPause(true);
                                 s.Play();
                               },
                               0, 0},
                      Loudness{"IgnoringTheListenerPausePlaysOn",
                               [](AudioSource& s, AudioMixerGroup&) {
                                 AudioListener::setPause(true);
                                 s.ignoreListenerPause = true;
                                 s.Play();
                               },
                               0.5f, -0.5f},
                      Loudness{"PausedSourceIsSilent",
                               [](AudioSource& s, AudioMixerGroup&) {
                                 s.Play();
                                 s.Pause();
                               },
                               0, 0},
                      Loudness{"OneShotAtItsVolumeScale",
                               [](AudioSource& s, AudioMixerGroup&) {
                                 // The source's volume applies to one-shots as well: 0.5 × 0.5 ×
                                 // 0.5 = 0.125. Play is not called, so the one-shot is the only
                                 // voice.
                                 s.set_volume(0.5f);
                                 s.PlayOneShot(s.clip(), 0.5f);
                               },
                               0.125f, -0.125f},
                      Loudness{"ClipAndOneShotAddUp",
                               [](AudioSource& s, AudioMixerGroup&) {
                                 // The clip gives 0.5 and the one-shot 0.5 × 0.5 = 0.25, which
                                 // makes 0.75.
                                 s.Play();
                                 s.PlayOneShot(s.clip(), 0.5f);
                               },
                               0.75f, -0.75f},
                      Loudness{"SumsBeyondFullScaleAreClipped",
                               [](AudioSource& s, AudioMixerGroup&) {
                                 // Three voices of 0.5 make 1.5, which is cut to 1, and -1.5 on
                                 // the right to -1.
                                 s.Play();
                                 s.PlayOneShot(s.clip());
                                 s.PlayOneShot(s.clip());
                               },
                               1, -1},
                      Loudness{"AClipWithoutARecordingIsSilence",
                               [](AudioSource& s, AudioMixerGroup&) {
                                 // The name is not in the recordings. The frame keeps its full
                                 // size and holds zeros.
                                 s.set_clip(std::make_shared<AudioClip>("unrecorded", 1.0));
                                 s.Play();
                               },
                               0, 0}),
    [](const auto& info) { return std::string(info.param.label); });

// One way of moving through the ramp, with the place in the clip that the mix should have reached.
struct Follow {
  const char* label;
  double clip_seconds;
  // Plays the "ramp" source and runs the frames before the one looked at.
  std::function<void(AudioSource&)> play;
  // Whole frames of 0.1 s run first, so the frame looked at begins at this number times 4410
  // output frames.
  int frames_before;
  // What output frame `k` of the frame looked at reads (the ramp's time), or 0 for silence.
  std::function<double(int k)> expected;
  friend void PrintTo(const Follow& c, std::ostream* out) { *out << c.label; }
};

class MixFollowsTheSource : public AudioMixerTest, public ::testing::WithParamInterface<Follow> {};

// A ramp sample equals its time in seconds, so the mixed value tells directly which place of the
// clip was read.
TEST_P(MixFollowsTheSource, TheMixReadsTheClipWhereTheSourceStands) {
  const Follow& c = GetParam();
  recordings_.by_name["ramp"] = Ramp(c.clip_seconds);
  AudioSource* source = MakeSource("ramp", c.clip_seconds);
  c.play(*source);
  Tick(c.frames_before);
  Tick();
  // The ends of the frame, its middle and both neighbours of the middle, where the delays and clip
  // ends of the table fall. One sample of the ramp is about 2.3e-5, so the tolerance of 1e-5 still
  // catches a mix that is off by one.
  for (int k : {0, 1, 2204, 2205, 2206, 3000, kFrameFrames - 1})
    EXPECT_NEAR(Left(k), c.expected(k), 1e-5) << "output frame " << k;
}

INSTANTIATE_TEST_SUITE_P(
    AudioMixerTest, MixFollowsTheSource,
    ::testing::Values(
        Follow{"FromWhereTheSourceIs", 1.0, [](AudioSource& s) { s.Play(); }, 5,
               [](int k) { return (22050.0 + k) / kRate; }},
        Follow{"DoublePitchReadsTwiceAsFast", 1.0,
               [](AudioSource& s) {
                 // Two frames at double pitch cover 2 × 4410 × 2 = 17640 samples, and each output
                 // frame then moves on by two.
                 s.pitch = 2;
                 s.Play();
               },
               2, [](int k) { return (17640.0 + 2 * k) / kRate; }},
        Follow{"HalfTimeScaleReadsHalfAsFast", 1.0,
               [](AudioSource& s) {
                 // Game time sets the reading speed: two frames cover 2 × 4410 × 0.5 = 4410
                 // samples, then half a sample for each output frame.
                 Time::setTimeScale(0.5);
                 s.Play();
               },
               2, [](int k) { return (4410.0 + 0.5 * k) / kRate; }},
        Follow{"BackwardsFromTheEnd", 1.0,
               [](AudioSource& s) {
                 // Starts at the end, 44100. One frame back is 39690, and the position falls from
                 // there.
                 s.pitch = -1;
                 s.Play();
               },
               1, [](int k) { return (39690.0 - k) / kRate; }},
        Follow{"SilentAfterTheClipEndsMidFrame", 0.95, [](AudioSource& s) { s.Play(); }, 9,
               [](int k) { return k < 2205 ? (39690.0 + k) / kRate : 0; }},
        Follow{"ALoopWrapsToItsStart", 0.95,
               [](AudioSource& s) {
                 // The clip has 0.95 × 44100 = 41895 samples. After nine frames 39690 are played
                 // and 2205 remain, so output frame 2205 reads the first sample again within the
                 // same mix.
                 s.loop = true;
                 s.Play();
               },
               9, [](int k) { return k < 2205 ? (39690.0 + k) / kRate : (k - 2205.0) / kRate; }},
        Follow{"SilentWhileADelayRuns", 1.0, [](AudioSource& s) { s.PlayDelayed(0.05); }, 0,
               [](int k) { return k < 2205 ? 0 : (k - 2205.0) / kRate; }},
        Follow{"ARecordingShorterThanItsClipEndsInSilence", 0.95,
               [](AudioSource& s) {
                 // The clip lasts 1.5 s but its recording only 0.95 s. The source plays on past
                 // sample 41895, where there is nothing left to read.
                 s.set_clip(std::make_shared<AudioClip>("ramp", 1.5));
                 s.Play();
               },
               9, [](int k) { return k < 2205 ? (39690.0 + k) / kRate : 0; }}),
    [](const auto& info) { return std::string(info.param.label); });

// Each sixtieth is 735 output frames, and 60 of them make 44100. The clip lasts 2 s, so the last
// sample heard still belongs to it.
TEST_F(AudioMixerTest, OutputsHearEveryFrameAndSixtiethsAddUpToASecond) {
  recordings_.by_name["level"] = Level(2.0, 0.5f, 0.5f);
  MakeSource("level", 2.0)->Play();
  Recorder recorder;
  mixer().Open(recorder);
  Tick(60, 1.0 / 60);
  // The output is a local that dies before the mixer does, so it has to be closed here. The frame
  // after it shows that closing took effect.
  mixer().Close(recorder);
  Tick();
  EXPECT_EQ(recorder.writes, 60) << "closed outputs hear nothing more";
  EXPECT_EQ(recorder.heard.size(), size_t{2} * kRate) << "no output frame is lost between frames";
  EXPECT_FLOAT_EQ(recorder.heard.back(), 0.5f);
}

// Sums each frame for itself from its voices, as a sound device does, taking no samples.
class VoiceSummer : public AudioOutput {
 public:
  // With false here the output works from the voices it gets in Follow, and the mixer's own sum is
  // left to be made on request.
  bool takesSamples() const override { return false; }
  void Follow(const MixFrame& frame) override {
    // Starts each frame from zeros, so only the latest frame is kept.
    heard.assign(static_cast<size_t>(frame.frames) * 2, 0.0f);
    for (const MixVoice& voice : frame.voices)
      AddVoice(voice, 0, heard);
    // Clipped once after all voices are added. Clipping in between could change the sum, as when
    // 0.9 + 0.9 is cut before a negative voice is added.
    for (float& sample : heard)
      sample = std::clamp(sample, -1.0f, 1.0f);
  }
  std::vector<float> heard;
};

// A frame is summed when first asked for: whichever frames were passed over unasked, loud or
// silent, the one asked for is the frame its voices make.
TEST_F(AudioMixerTest, AFrameAskedForAfterFramesNoOneAskedForIsTheFrameAsMixed) {
  // Lengths of 0.25 s and 0.3 s let sounds run on over several frames and the shorter one end in
  // the middle of a frame.
  recordings_.by_name["level"] = Level(0.25, 0.5f, 0.5f);
  recordings_.by_name["loud"] = Level(0.3, 0.9f, 0.9f);
  AudioSource* level = MakeSource("level", 0.25);
  AudioSource* loud = MakeSource("loud", 0.3);
  VoiceSummer recorder;
  mixer().Open(recorder);
  // What plays in each frame, and whether the frame is asked for.
  const struct {
    // The first two only say whether Play is called before the frame; a sound begun earlier goes
    // on without it. In the third row neither is started, yet level plays its last 0.05 s and loud
    // its second 0.1 s, so the first half sums to 1.4, cut to 1, and the rest is 0.9.
    bool level, loud, ask;
  } frames[] = {{true, false, true}, {false, true, false},  {false, false, true},
                {true, true, false}, {false, false, false}, {true, false, true},
                {false, true, true}, {false, false, true}};
  for (const auto& frame : frames) {
    if (frame.level)
      level->Play();
    if (frame.loud)
      loud->Play();
    Tick();
    // The mixer is not asked for this frame, while the recorder has summed it from its voices and
    // will replace it with the next.
    if (!frame.ask)
      continue;
    const std::span<const float> mix = mixer().lastFrame();
    ASSERT_EQ(mix.size(), recorder.heard.size());
    // Compared for exact equality, so both sums have to be the same to the last bit.
    for (size_t i = 0; i < mix.size(); ++i)
      ASSERT_EQ(mix[i], recorder.heard[i]) << "sample " << i;
  }
  mixer().Close(recorder);
}

// A level belongs to a clip's name and not to a source. The two voices of level reach 0.8 × 0.5 =
// 0.4 and 0.8, and the greater counts; their sum of 1.2 plays no part.
TEST_F(AudioMixerTest, EachClipsHeardLevelIsItsLoudestSampleInTheLastFrame) {
  recordings_.by_name["level"] = Level(1.0, 0.5f, -0.8f);
  recordings_.by_name["quiet"] = Level(1.0, 0.1f, 0.1f);
  recordings_.by_name["muted"] = Level(1.0, 0.5f, 0.5f);
  AudioSource* half = MakeSource("level");
  half->set_volume(0.5f);
  half->Play();
  AudioSource* full = MakeSource("level");
  full->Play();
  full->PlayOneShot(std::make_shared<AudioClip>("quiet", 1.0), 0.5f);
  MakeSource("unrecorded")->Play();
  AudioSource* muted = MakeSource("muted");
  muted->mute = true;
  muted->Play();
  Tick();
  // When there is no level, the -1 fails the comparison instead of reading an empty optional.
  EXPECT_FLOAT_EQ(mixer().HeardLevel("level").value_or(-1), 0.8f)
      << "the louder of its two voices, on its louder side, before the sum is clipped";
  EXPECT_FLOAT_EQ(mixer().HeardLevel("quiet").value_or(-1), 0.05f) << "a one-shot at its scale";
  EXPECT_FALSE(mixer().HeardLevel("unrecorded")) << "plays, but has no recording";
  EXPECT_FALSE(mixer().HeardLevel("muted"));
  EXPECT_FALSE(mixer().HeardLevel("absent"));
  // The recording is still there and only the voices are gone, so a level found after the next
  // frame would be left over from this one.
  half->Stop();
  full->Stop();
  Tick();
  EXPECT_FALSE(mixer().HeardLevel("level")) << "a frame tells of itself alone";
}

TEST_F(AudioMixerTest, NothingIsMixedWithoutRecordingsOrRealTime) {
  recordings_.by_name["level"] = Level(1.0, 0.5f, 0.5f);
  MakeSource("level")->Play();
  // Calls the engine directly with a length of zero, where the fixture's Tick would pass 0.1 s.
  engine_.Tick(0);
  EXPECT_TRUE(mixer().lastFrame().empty()) << "a frame of no time mixes nothing";
  mixer().setSampleSource(nullptr);
  Tick();
  // A missing sample source changes the values and not the size: the frame is still 0.1 s long.
  // The check also guards the indexing in Left.
  ASSERT_EQ(mixer().lastFrame().size(), size_t{2} * kFrameFrames);
  EXPECT_FLOAT_EQ(Left(100), 0) << "without recordings every clip is silence";
}

}  // namespace
}  // namespace engine::testing
