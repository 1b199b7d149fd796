/*
 * Checks how playable assets turn a clip, or a named voice line, into a playable that carries an
 * audio request. CreatePlayable finds the clip, for a named line through the installed
 * VoiceStorage, applies the graph's pause rule and any stretching, and gives the resulting
 * AudioPlayBehaviour its own copy of the request. Without a clip the playable is null and the
 * asset reports the default length. SetStretching is also called directly, to compare row by row
 * the pitch and durations it leaves on the line.
 */
#include "framework/audio/audio_play_asset.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/sequencer.h"
#include "tests/framework/audio/audio_fixture.h"
#include "tests/framework/audio/voice_storage.h"

namespace Kelvo::AudioTests {
namespace {

using engine::ClipCaps;
using Playables::AudioPlayBehaviour;
using Playables::AudioPlayClip;
using Playables::AudioPlayName;

class AudioPlayAssetTest : public AudioTest {
 protected:
  // The behaviour a playable carries; null for a null playable.
  static const AudioPlayBehaviour* Carried(const engine::Playable& playable) {
    // A behaviour of another type gives null too, because the cast fails. The pointer is borrowed
    // from the playable and must not be used after it is gone.
    return dynamic_cast<const AudioPlayBehaviour*>(playable.behaviour.get());
  }

  engine::PlayableGraph graph;
};

// One call of SetStretching: the state of the line before it, then the pitch and the two lengths
// it must leave behind.
struct StretchCase {
  const char* what;
  Languages::Language current;
  bool allow_stretching;
  double standard_duration;
  double clip_seconds;
  // The request's pitch before, as a track's time scale leaves it.
  float pitch_before;
  // When the line is stretched, this is clip length over standard length, held between 0.85 and
  // 1.15. A 2.2 s clip against 2.0 s gives 1.1; a 3.0 s clip would need 1.5 and stops at 1.15.
  float expected_pitch;
  // The clip's length divided by the stretch alone. A pitch that came from the track does not
  // count: a 1.5 s clip at pitch 2 still gives 1.5.
  double expected_total;
  // Stays as it was unless the line records its own length, which happens in the standard language
  // or when the old value is too short. The record is clip length over the size of the pitch: 1.5
  // / 2 = 0.75, and for pitch -2, 2.2 / 2 = 1.1.
  double expected_standard;
};

TEST_F(AudioPlayAssetTest, OtherLanguageLinesStretchTowardTheStandardLengthWithinFifteenPercent) {
  using Languages::English;
  using Languages::Russian;
  // 0.1f widened to double is slightly more than the double 0.1. As the limit is the
  // single-precision value, a plain 0.1 falls below it and is replaced by the clip's length, while
  // the widened value is accepted and stretches by 0.11 / 0.1 = 1.1.
  const double widened_tenth = static_cast<double>(0.1f);
  const StretchCase cases[] = {
      {"faster to fit", English, true, 2.0, 2.2, 1, 1.1f, 2.0, 2.0},
      {"fastest is 1.15", English, true, 2.0, 3.0, 1, 1.15f, 3.0 / 1.15, 2.0},
      {"slowest is 0.85", English, true, 2.0, 1.0, 1, 0.85f, 1.0 / 0.85, 2.0},
      {"standard too short", English, true, 0.05, 1.5, 1, 1, 1.5, 1.5},
      {"too short, track pitch", English, true, 0.05, 1.5, 2, 2, 1.5, 0.75},
      {"double 0.1 is under the single 0.1", English, true, 0.1, 0.11, 1, 1, 0.11, 0.11},
      {"single 0.1 widened counts", English, true, widened_tenth, 0.11, 1, 1.1f, 0.1,
       widened_tenth},
      {"standard language records", Russian, true, 2.0, 2.2, 1, 1, 2.2, 2.2},
      {"negative pitch records by size", Russian, true, 0, 2.2, -2, -2, 2.2, 1.1},
      {"no stretching", English, false, 2.0, 2.2, 1, 1, 2.2, 2.0},
  };
  for (const StretchCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Installed for each row because SetStretching compares the current language with the standard
    // one.
    VoiceStorage::Install(c.current);
    AudioPlayName line;
    line.allow_stretching = c.allow_stretching;
    line.standard_duration = c.standard_duration;
    line.audio.stream.pitch = c.pitch_before;

    line.SetStretching(*MakeClip("kd-101", c.clip_seconds));

    EXPECT_FLOAT_EQ(line.audio.stream.pitch, c.expected_pitch);
    EXPECT_NEAR(line.total_duration, c.expected_total, 1e-6);
    EXPECT_NEAR(line.standard_duration, c.expected_standard, 1e-9);
  }
}

TEST_F(AudioPlayAssetTest, TheStandardLanguageComesFromTheSettings) {
  // Swaps the roles used in the table above, where a Russian line only records its length. With
  // English as the standard, the Russian line is stretched: 2.2 / 2.0 = 1.1.
  settings().audio_standard_lang = Languages::English;
  VoiceStorage::Install(Languages::Russian);
  AudioPlayName line;
  line.allow_stretching = true;
  line.standard_duration = 2.0;
  line.SetStretching(*MakeClip("kd-101", 2.2));
  EXPECT_FLOAT_EQ(line.audio.stream.pitch, 1.1f);
  EXPECT_NEAR(line.total_duration, 2.0, 1e-6);
}

TEST_F(AudioPlayAssetTest, ANamedLineFoundMakesAPlayableCarryingItsStretchedRequest) {
  VoiceStorage& voices = VoiceStorage::Install(Languages::English);
  // The capital letter is deliberate: the line asks for "kd-101" below and must still find this
  // very clip.
  const Clip clip = MakeClip("Kd-101", 2.2);
  voices.Add(clip);
  AudioPlayName line;
  line.clipName = "kd-101";
  line.allow_stretching = true;
  line.standard_duration = 2.0;

  const engine::Playable playable = line.CreatePlayable(graph, nullptr);

  const AudioPlayBehaviour* carried = Carried(playable);
  ASSERT_NE(carried, nullptr);
  ASSERT_EQ(carried->stream.audio_clips.size(), 1u);
  EXPECT_EQ(carried->stream.audio_clips[0], clip);
  EXPECT_FLOAT_EQ(carried->stream.pitch, 1.1f);
  // Making the playable does not start the sound.
  EXPECT_FALSE(carried->sound.IsPlaying());
  EXPECT_NEAR(line.duration(), 2.0, 1e-6);
  EXPECT_EQ(line.ToString(), "Res: kd-101");
  // The playable keeps its own copy of the request.
  line.audio.stream.volume = 0.5f;
  EXPECT_FLOAT_EQ(carried->stream.volume, 1);
}

TEST_F(AudioPlayAssetTest, ANameWithoutAClipGivesANullPlayableOfTheDefaultLength) {
  VoiceStorage& voices = VoiceStorage::Install(Languages::English);
  voices.Add(MakeClip("kd-101", 2.2));
  AudioPlayName line;
  line.clipName = "kd-101";
  // The first creation must succeed, or the check below for a leftover clip would prove nothing.
  ASSERT_FALSE(line.CreatePlayable(graph, nullptr).IsNull());

  // Renamed to a line that is missing: the clip found before must not linger.
  line.clipName = "kd-999";
  EXPECT_TRUE(line.CreatePlayable(graph, nullptr).IsNull());
  EXPECT_TRUE(line.audio.stream.audio_clips.empty());
  EXPECT_EQ(line.duration(), engine::PlayableAsset::kDefaultDuration);
  EXPECT_TRUE(log.Contains("LocalizationManager: Sound [kd-999] not found!"));

  // Cleared so that even a single message from looking up the empty name would show.
  log.Clear();
  line.clipName.clear();
  EXPECT_TRUE(line.CreatePlayable(graph, nullptr).IsNull());
  EXPECT_EQ(line.ToString(), "Audio In Resources");
  EXPECT_TRUE(log.Entries().empty()) << "an empty name is not looked up";
}

TEST_F(AudioPlayAssetTest, AClipAssetTakesItsClipsLengthFromSamplesOverFrequency) {
  AudioPlayClip asset;
  EXPECT_TRUE(asset.CreatePlayable(graph, nullptr).IsNull());
  EXPECT_EQ(asset.duration(), engine::PlayableAsset::kDefaultDuration);
  EXPECT_EQ(asset.ToString(), "Audio Clip");

  // 1.5 s at 8000 samples a second is 12000 samples, and the length is worked back from those two
  // numbers.
  asset.clip = std::make_shared<engine::AudioClip>("tone", 1.5, 8000);
  const engine::Playable playable = asset.CreatePlayable(graph, nullptr);
  ASSERT_NE(Carried(playable), nullptr);
  EXPECT_EQ(Carried(playable)->stream.audio_clips.at(0), asset.clip);
  EXPECT_DOUBLE_EQ(asset.duration(), 12000.0 / 8000);
  EXPECT_EQ(asset.ToString(), "Clip: tone");
  // The pitch that fits the clip into the given length: 1.5 / 1.2 = 1.25.
  EXPECT_DOUBLE_EQ(AudioPlayClip::CalculatePitch(*asset.clip, 1.2), 1.25);
}

TEST_F(AudioPlayAssetTest, AGraphOnUnscaledTimeExemptsTheRequestFromTheListenerPause) {
  AudioPlayClip asset;
  asset.clip = MakeClip("tone", 1);
  // The same asset serves all three modes, so the flag set by the first has to be cleared again by
  // the second.
  for (auto [mode, ignores] : {std::pair{engine::DirectorUpdateMode::UnscaledGameTime, true},
                               std::pair{engine::DirectorUpdateMode::GameTime, false},
                               std::pair{engine::DirectorUpdateMode::Manual, false}}) {
    graph.timeUpdateMode = mode;
    const engine::Playable playable = asset.CreatePlayable(graph, nullptr);
    EXPECT_EQ(asset.audio.stream.ignore_pause, ignores) << static_cast<int>(mode);
    // The carried copy is checked as well, because the flag must be set before the request is
    // copied into the behaviour.
    EXPECT_EQ(Carried(playable)->stream.ignore_pause, ignores) << static_cast<int>(mode);
  }
}

TEST_F(AudioPlayAssetTest, CapabilitiesAddLoopingOnlyForALoopingRequest) {
  AudioPlayClip asset;
  const ClipCaps always = ClipCaps::ClipIn | ClipCaps::SpeedMultiplier | ClipCaps::Blending;
  // The capabilities are worked out from the request at each call, so turning on looping
  // afterwards shows up in the next one.
  EXPECT_EQ(asset.clipCaps(), always);
  asset.audio.stream.Loop(true);
  EXPECT_EQ(asset.clipCaps(), always | ClipCaps::Looping);
}

// The KelvoObsolete types must find, stretch and name their audio just as the current ones do: the
// 2.2 s line still comes out at 2.0 s.
TEST_F(AudioPlayAssetTest, TheFormerNamesBehaveAsTheirBases) {
  VoiceStorage::Install(Languages::English).Add(MakeClip("kd-101", 2.2));
  KelvoObsolete::AudioPlayName line;
  line.clipName = "kd-101";
  line.allow_stretching = true;
  line.standard_duration = 2.0;
  EXPECT_FALSE(line.CreatePlayable(graph, nullptr).IsNull());
  EXPECT_NEAR(line.duration(), 2.0, 1e-6);

  KelvoObsolete::AudioPlayClip clip;
  EXPECT_EQ(clip.ToString(), "Audio Clip");
}

}  // namespace
}  // namespace Kelvo::AudioTests
