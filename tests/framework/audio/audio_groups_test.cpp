/*
 * Checks grouped audio: loudness, mute, stored preferences, further groups and debug logging.
 * Tests that depend on particular settings or stored values write them before their first audio
 * call, since that call creates the groups. Effects are then observed at three depths: the group's
 * container, the source behind a PlayingSound, and the mixer's output. Setting and saving are
 * checked apart, because a stored key changes at once while the save count rises only on the next
 * frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/audio/audio_controller.h"
#include "framework/audio/audio_stream_container.h"
#include "framework/audio/stream_group.h"
#include "tests/framework/audio/audio_fixture.h"
#include "tests/support/recordings.h"

namespace Kelvo::AudioTests {
namespace {

class AudioGroupsTest : public AudioTest {};

// The expected source volume is group volume times the group's multiplier times request volume.
// For FX at 0.5 with a request at 0.5 that is 0.5 x 0.8 x 0.5 = 0.2; for MUSIC at 0.5 with a full
// request it is 0.5 x 0.3 = 0.15.
struct LoudnessCase {
  StreamGroup group;
  float group_volume;
  float request_volume;
  float expected;
};

TEST_F(AudioGroupsTest, SourcesPlayAtGroupVolumeTimesMultiplierTimesRequestVolume) {
  const LoudnessCase cases[] = {
      // First run: every group at volume 1, so the default multipliers alone show.
      {StreamGroup::FX, 1, 1, 0.8f},        {StreamGroup::VOICE, 1, 1, 1.0f},
      {StreamGroup::MUSIC, 1, 1, 0.3f},     {StreamGroup::FX, 0.5f, 0.5f, 0.2f},
      {StreamGroup::MUSIC, 0.5f, 1, 0.15f},
  };
  for (const LoudnessCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.group));
    AudioStreamContainer& group = *AudioController::GetGroup(c.group);
    EXPECT_FALSE(group.IsMuted());
    // Groups live on from row to row, so the volume is put back to 1. The sound then starts at
    // full group volume, and a row with 0.5 proves that the later change reaches it.
    group.set_Volume(1);
    PlayingSound sound =
        AudioController::PlaySound(MakeClip("tone", 10), c.group, c.request_volume);
    ASSERT_TRUE(sound.IsPlaying());
    // A group volume changed while the sound plays reaches its source.
    AudioController::SetStreamsVolume(c.group, c.group_volume);
    EXPECT_FLOAT_EQ(SourceOf(sound).volume(), c.expected);
    sound.Stop();
  }
}

// What the mixer makes of a group's sound: its volume (the voice group's multiplier is 1) and
// its mute, changed while the sound plays.
TEST_F(AudioGroupsTest, AGroupsVolumeAndMuteAreWhatIsHeard) {
  engine::testing::Recordings recordings;
  // The recording is stored under the clip's name, which is why the clip played below is also
  // called "line".
  recordings.by_name["line"] = engine::testing::Level(10, 0.8f, 0.8f);
  engine::AudioMixer& mixer = engine().audio().mixer();
  mixer.setSampleSource(&recordings);
  PlayingSound sound = AudioController::PlaySound(MakeClip("line", 10), StreamGroup::VOICE);
  struct Heard {
    float volume;
    bool muted;
    float level;
  };
  // The recording's level of 0.8 is scaled by the group volume: 0.8 x 0.5 = 0.4. The last row
  // lifts the mute and changes the volume together, giving 0.8 x 0.25 = 0.2.
  for (const Heard& c : {Heard{1, false, 0.8f}, Heard{0.5f, false, 0.4f}, Heard{0.5f, true, 0},
                         Heard{0.25f, false, 0.2f}}) {
    AudioController::SetStreamsVolume(StreamGroup::VOICE, c.volume);
    AudioController::GetGroup(StreamGroup::VOICE)->Mute(c.muted, false);
    // The mixer needs a frame to produce output with the new volume and mute.
    Tick();
    EXPECT_FLOAT_EQ(mixer.lastFrame()[100], c.level) << c.volume << (c.muted ? " muted" : "");
  }
  // `recordings` is a local, while the mixer lives until the engine is destroyed in TearDown, so
  // the pointer is taken back before it dangles.
  mixer.setSampleSource(nullptr);
}

TEST_F(AudioGroupsTest, VolumesAndMutesAreReadFromTheirKeysAtFirstUse) {
  // These keys must be in place before the first AudioController call, which reads them.
  prefs().SetFloat("volumeFX", 0.5f);
  prefs().SetFloat("volumeMUSIC", 0.25f);
  prefs().SetInt("mutedMUSIC", 1);
  prefs().SetInt("mutedVOICE", 2);  // only 1 means muted

  EXPECT_FLOAT_EQ(AudioController::GetGroupVolume(StreamGroup::FX), 0.5f);
  // No volume key was written for VOICE, so it falls back to 1.
  EXPECT_FLOAT_EQ(AudioController::GetGroupVolume(StreamGroup::VOICE), 1);
  EXPECT_FLOAT_EQ(AudioController::GetGroupVolume(StreamGroup::MUSIC), 0.25f);
  EXPECT_FALSE(AudioController::GetGroup(StreamGroup::FX)->IsMuted());
  EXPECT_FALSE(AudioController::GetGroup(StreamGroup::VOICE)->IsMuted());
  EXPECT_TRUE(AudioController::GetGroup(StreamGroup::MUSIC)->IsMuted());

  PlayingSound music = AudioController::PlaySound(MakeClip("music", 60), StreamGroup::MUSIC);
  EXPECT_TRUE(SourceOf(music).mute);
  // Muting is a separate flag on the source. The volume is still computed as 0.25 x 0.3 = 0.075,
  // ready for when the mute is lifted.
  EXPECT_FLOAT_EQ(SourceOf(music).volume(), 0.25f * 0.3f);
  // A muted source plays on silently.
  Tick(10);
  EXPECT_TRUE(SourceOf(music).isPlaying());
  // Ten frames of 0.1 s advance the muted source by one second.
  EXPECT_DOUBLE_EQ(SourceOf(music).time(), 1.0);
}

TEST_F(AudioGroupsTest, SavedChangesWriteTheExactKeysWithOneSaveForTheFrame) {
  Tick();
  // Counted after a frame has passed, so that saves already queued by then are not taken for the
  // ones under test.
  const int before = prefs().save_count();
  std::vector<bool> heard;
  AudioController::GetGroup(StreamGroup::VOICE)->OnGroupMuted +=
      engine::Callback<void(bool)>::FromLambda([&heard](bool muted) { heard.push_back(muted); });

  // The second argument asks for the change to be stored. This call and the next write five keys
  // in all, yet only one save is expected.
  AudioControllerBase::MuteAllStreams(true, true);
  AudioControllerBase::SetSoundsVolume(0.4f, true);
  // The fallback of -1 is neither a mute flag nor a volume used here, so it shows that a key was
  // never written.
  for (const char* key : {"mutedFX", "mutedVOICE", "mutedMUSIC"})
    EXPECT_EQ(prefs().GetInt(key, -1), 1) << key;
  EXPECT_FLOAT_EQ(prefs().GetFloat("volumeFX", -1), 0.4f);
  EXPECT_FLOAT_EQ(prefs().GetFloat("volumeVOICE", -1), 0.4f);
  EXPECT_FLOAT_EQ(prefs().GetFloat("volumeMUSIC", -1), -1) << "music is not a sound";
  EXPECT_EQ(prefs().save_count(), before) << "the save waits for the next frame";
  Tick();
  EXPECT_EQ(prefs().save_count(), before + 1);

  // Changes without saving keep the stored values and queue nothing.
  AudioControllerBase::SetMusicVolume(0.7f);
  AudioController::MuteStreams(StreamGroup::VOICE, false);
  Tick();
  EXPECT_FLOAT_EQ(AudioController::GetGroupVolume(StreamGroup::MUSIC), 0.7f);
  EXPECT_FLOAT_EQ(prefs().GetFloat("volumeMUSIC", -1), -1);
  EXPECT_EQ(prefs().GetInt("mutedVOICE", -1), 1);
  EXPECT_EQ(prefs().save_count(), before + 1);

  // Unlike the two calls above, this one stores its change without being asked: mutedMUSIC goes
  // from 1 to 0, and a second save follows on the next frame.
  AudioController::EnableMusic(true);
  EXPECT_EQ(prefs().GetInt("mutedMUSIC", -1), 0);
  Tick();
  EXPECT_EQ(prefs().save_count(), before + 2);
  // The VOICE group was muted once and unmuted once. EnableMusic concerns another group and adds
  // nothing here.
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(AudioGroupsTest, FurtherGroupsAreNamedByPositionAndBadPositionsAreLogged) {
  // FX, VOICE and MUSIC hold positions 0 to 2, so the added group gets position 3. Its name "Id 3"
  // also forms its preference keys, such as "volumeId 3".
  settings().audio_groups.push_back({false, false, 1});
  prefs().SetFloat("volumeId 3", 0.6f);
  prefs().SetInt("mutedId 3", 1);

  AudioStreamContainer* extra = AudioControllerBase::GetGroup(3);
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(extra->stream_type_name(), "Id 3");
  EXPECT_FLOAT_EQ(extra->Volume(), 0.6f);
  EXPECT_TRUE(extra->IsMuted());
  EXPECT_EQ(extra->src_parent()->name(), "[Id 3] AudioSources");
  EXPECT_EQ(AudioControllerBase::GetGroup(2)->src_parent()->name(), "[MUSIC] AudioSources");

  EXPECT_EQ(AudioControllerBase::GetGroup(7), nullptr);
  EXPECT_EQ(AudioControllerBase::GetGroup(-1), nullptr);
  // Read before the request below, so that the count covers only the two bad positions above.
  const auto errors = log.Entries(engine::LogLevel::Exception);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].message.rfind("Audio Groups are not initialized! ", 0), 0u)
      << errors[0].message;
  // A request for a group that does not exist plays nothing and never completes.
  int completed = 0;
  EXPECT_FALSE(AudioControllerBase::Play({MakeClip("a", 1)})
                   .Group(7)
                   .OnComplete(Counter(completed))
                   .Start()
                   .IsPlaying());
  // Twenty frames are 2 s, longer than the 1 s clip, so a sound that had really started would have
  // completed by now.
  Tick(20);
  EXPECT_EQ(completed, 0);
}

class AudioDebugLogTest : public AudioTest, public ::testing::WithParamInterface<bool> {};

// Plays, stops and misuses a sound, then counts the log lines. Each debug line must appear once
// with the switch on and not at all with it off, while the error for an empty clip list appears
// either way.
TEST_P(AudioDebugLogTest, DebugLinesNeedTheSwitchAndErrorsAlwaysShow) {
  const bool debug = GetParam();
  settings().audio_controller_debug = debug;
  PlayingSound sound = AudioControllerBase::Play({MakeClip("Clap", 1)}).Start();
  // The clip is named "Clap", so the match ignores case. The result is the number of sounds
  // stopped.
  EXPECT_EQ(AudioController::StopSound("clap", StreamGroup::FX), 1);
  AudioControllerBase::Play(std::vector<Clip>{}).Start();
  // The handle's sound has already been stopped, so this call changes nothing and leaves only a
  // debug line.
  sound.Volume(1);

  const int expected = debug ? 1 : 0;
  EXPECT_EQ(log.Count("AudioController: Creating new stream on group FX"), expected);
  EXPECT_EQ(log.Count("Audio [FX] AudioSources [Clap] Play"), expected);
  EXPECT_EQ(log.Count("AudioController: StopSound clap"), expected);
  EXPECT_EQ(log.Count("Audio [FX] AudioSources [Clap] Stopped"), expected);
  EXPECT_EQ(
      log.Count("AudioController: Can not access the stream because it is already completed!"),
      expected);
  const auto errors = log.Entries(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].message, "AudioController: ArgumentNull - AudioClips can not be empty!");
  if (!debug) {
    for (const engine::LogEntry& entry : log.Entries(engine::LogLevel::Info))
      EXPECT_NE(entry.message.rfind("Audio", 0), 0u) << entry.message;
  }
}

// Runs the test once with the switch off and once with it on.
INSTANTIATE_TEST_SUITE_P(Switch, AudioDebugLogTest, ::testing::Bool());

}  // namespace
}  // namespace Kelvo::AudioTests
