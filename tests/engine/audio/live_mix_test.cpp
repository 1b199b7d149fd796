// The mix as the sound device plays it: the device takes buffers of its own size on its own
// clock, here in turn with the frames (the device's thread is played by the test), so a late
// frame, a device that runs faster than the frames and a change in a frame can be set up
// exactly.
#include "engine/audio/live_mix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/objects/game_object.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/recordings.h"

namespace engine::testing {
namespace {

constexpr int kRate = AudioMixer::kFrequency;
constexpr int kBuffer = 1024;  // the device's buffer, in output frames
constexpr int64_t kLead = 2 * kBuffer;
// Frames of 1/50 s: 882 output frames, and as many of a clip's samples (a frame of 1/60 s moves a
// clip 735.015 samples, so a ramp would not step by whole samples).
constexpr double kFrameSeconds = 1.0 / 50;
constexpr int kFrame = kRate / 50;

// Keeps every frame's mix as the mixer made it.
class FrameRecorder : public AudioOutput {
 public:
  void Write(std::span<const float> samples) override {
    heard.insert(heard.end(), samples.begin(), samples.end());
  }
  std::vector<float> heard;
};

class LiveMixTest : public EngineTest {
 protected:
  LiveMixTest() {
    mixer().setSampleSource(&recordings_);
    recordings_.by_name["ramp"] = Ramp(4.0);
    recordings_.by_name["level"] = Level(4.0, 0.5f, 0.5f);
    mixer().Open(live_);
    mixer().Open(frames_);
  }
  ~LiveMixTest() override {
    mixer().Close(frames_);
    mixer().Close(live_);
    mixer().setSampleSource(nullptr);
  }

  AudioMixer& mixer() { return engine_.audio().mixer(); }
  static AudioSource* MakeSource(const std::string& clip) {
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->set_clip(std::make_shared<AudioClip>(clip, 4.0));
    return source;
  }
  // The device takes `buffers` buffers.
  void Take(int buffers) {
    std::vector<float> buffer(2 * kBuffer);
    for (int i = 0; i < buffers; ++i) {
      live_.Fill(buffer);
      played_.insert(played_.end(), buffer.begin(), buffer.end());
    }
  }
  // `frames` frames, the device taking a buffer whenever the frames have made one:
  // both at the pace of real time.
  void AtPace(int frames) {
    for (int i = 0; i < frames; ++i) {
      Tick(1, kFrameSeconds);
      owed_ += kFrame;
      for (; owed_ >= kBuffer; owed_ -= kBuffer)
        Take(1);
    }
  }
  // The left channel of output frame `i` as the device played it.
  float Played(int64_t i) const { return played_[static_cast<size_t>(2 * i)]; }
  int64_t PlayedFrames() const { return static_cast<int64_t>(played_.size() / 2); }
  // The first output frame the device played from `from` on that is silent, or -1.
  int64_t FirstSilence(int64_t from) const {
    for (int64_t i = from; i < PlayedFrames(); ++i) {
      if (Played(i) == 0)
        return i;
    }
    return -1;
  }

  Recordings recordings_;
  LiveMix live_{kLead};
  FrameRecorder frames_;
  std::vector<float> played_;
  int owed_ = 0;
};

TEST_F(LiveMixTest, OnPaceTheDeviceHearsEachFrameAsTheMixerMadeIt) {
  MakeSource("ramp")->Play();
  AtPace(120);
  ASSERT_GT(PlayedFrames(), kLead + 80 * kFrame);
  for (int64_t i = 0; i < kLead; ++i)
    ASSERT_EQ(Played(i), 0) << "before the first frame's start, output frame " << i;
  for (int64_t i = kLead; i < PlayedFrames(); ++i) {
    ASSERT_NEAR(Played(i), frames_.heard[static_cast<size_t>(2 * (i - kLead))], 1e-6)
        << "output frame " << i;
  }
}

// The fault: the device played what the frames had handed it and silence when they were late,
// so a busy machine broke a tone into pieces.
TEST_F(LiveMixTest, ALateFrameLeavesNoGapAndTheSoundRunsOnUnbroken) {
  AudioSource* source = MakeSource("ramp");
  source->loop = true;
  source->Play();
  AtPace(10);
  Take(10);  // a frame of a quarter of a second, less its lead: the device goes on alone
  AtPace(10);
  Tick(20, kFrameSeconds);  // the frames make the time up
  AtPace(10);
  Take(4);
  ASSERT_GT(PlayedFrames(), kLead + 30 * kFrame);
  EXPECT_EQ(FirstSilence(kLead + 1), -1);
  for (int64_t i = kLead + 1; i < PlayedFrames(); ++i) {
    ASSERT_NEAR(Played(i) - Played(i - 1), 1.0 / kRate, 1e-6)
        << "the ramp moves one sample an output frame, output frame " << i;
  }
}

struct Change {
  const char* label;
  std::function<void(AudioSource&)> change;
  float level_after;
  friend void PrintTo(const Change& c, std::ostream* out) { *out << c.label; }
};

class LiveMixChange : public LiveMixTest, public ::testing::WithParamInterface<Change> {};

TEST_P(LiveMixChange, WhileASoundPlaysIsHeardFromItsFramesStart) {
  const Change& c = GetParam();
  AudioSource* source = MakeSource("level");
  source->Play();
  AtPace(10);
  c.change(*source);  // the eleventh frame's mix holds it
  AtPace(20);
  const int64_t start = kLead + 10 * kFrame;
  EXPECT_FLOAT_EQ(Played(start - 1), 0.5f);
  EXPECT_FLOAT_EQ(Played(start), c.level_after);
  EXPECT_FLOAT_EQ(Played(start + 5 * kFrame), c.level_after);
}

INSTANTIATE_TEST_SUITE_P(
    LiveMixTest, LiveMixChange,
    ::testing::Values(Change{"Stopped", [](AudioSource& s) { s.Stop(); }, 0},
                      Change{"Paused", [](AudioSource& s) { s.Pause(); }, 0},
                      Change{"Quieter", [](AudioSource& s) { s.set_volume(0.5f); }, 0.25f},
                      Change{"Muted", [](AudioSource& s) { s.mute = true; }, 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(LiveMixTest, AFrameLateWithinAQuarterSecondIsHeardFromWhereTheDeviceIs) {
  AudioSource* source = MakeSource("level");
  source->Play();
  AtPace(10);
  Take(8);
  const int64_t device = PlayedFrames();
  source->Stop();
  Tick(2, kFrameSeconds);  // the frame that mixes the stop comes late
  Take(2);
  EXPECT_FLOAT_EQ(Played(device - 1), 0.5f) << "what was played went on from the last frame";
  EXPECT_EQ(FirstSilence(kLead), device) << "the stop is heard at once";
}

TEST_F(LiveMixTest, AFrameFarBehindOrAheadOfTheDeviceBeginsItsLeadPastIt) {
  AudioSource* source = MakeSource("level");
  source->loop = true;
  source->Play();
  AtPace(10);
  Take(20);  // half a second without a frame
  int64_t device = PlayedFrames();
  source->Stop();
  Tick(2, kFrameSeconds);
  Take(4);
  EXPECT_EQ(FirstSilence(kLead), device + kLead) << "behind: moved to its lead";
  source->Play();
  Tick(50, kFrameSeconds);  // a second of frames while the device takes nothing
  device = PlayedFrames();
  Take(4);
  int64_t sounds = device;
  while (sounds < PlayedFrames() && Played(sounds) == 0)
    ++sounds;
  EXPECT_EQ(sounds, device + kLead)
      << "ahead: the last frames begin their lead past the device, which goes on from where it "
         "was";
}

TEST_F(LiveMixTest, InSilenceTheFramesFindTheirLeadAgain) {
  AtPace(10);
  // A device whose clock runs faster than the frames': a buffer a frame.
  for (int i = 0; i < 40; ++i) {
    Tick(1, kFrameSeconds);
    Take(1);
  }
  MakeSource("level")->Play();
  Tick(1, kFrameSeconds);
  const int64_t device = PlayedFrames();
  Tick(1, kFrameSeconds);
  Take(4);
  EXPECT_EQ(FirstSilence(device), device) << "what it plays at once is silence";
  int64_t begins = device;
  while (begins < PlayedFrames() && Played(begins) == 0)
    ++begins;
  EXPECT_EQ(begins, device + kLead) << "a sound after silence begins its lead past the device";
}

// The device's thread fills while the main thread's frames hand their voices over; under the
// sanitizers this also shows that the two never meet unguarded.
TEST_F(LiveMixTest, TheDevicesThreadFillsWhileFramesComeIn) {
  AudioSource* source = MakeSource("ramp");
  source->loop = true;
  source->Play();
  std::vector<float> heard;
  std::thread device([&] {
    std::vector<float> buffer(2 * kBuffer);
    for (int i = 0; i < 200; ++i) {
      live_.Fill(buffer);
      heard.insert(heard.end(), buffer.begin(), buffer.end());
    }
  });
  Tick(200, kFrameSeconds);
  device.join();
  EXPECT_EQ(live_.taken(), 200 * kBuffer);
  for (float sample : heard)
    ASSERT_TRUE(sample >= 0 && sample < 4) << "only the ramp's values, or silence";
}

}  // namespace
}  // namespace engine::testing
