/*
 * Checks how AudioPlayTrack::OnEnable prepares the requests held by its clips' assets. It walks
 * the clips in order, copies the group, duplicate rule and mixer group from the track and the
 * start time and pitch from the clip, and renames the clip after its asset. Clips without an audio
 * asset are passed over, and an exception ends the walk, but the track is named after its group in
 * either case. This has to happen before CreatePlayable, which copies the request and relies on
 * its pitch.
 */
#include "framework/audio/audio_play_track.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/animation/sequencer.h"
#include "engine/audio/audio_mixer_group.h"
#include "framework/audio/audio_play_asset.h"
#include "tests/framework/audio/audio_fixture.h"
#include "tests/framework/audio/voice_storage.h"

namespace Kelvo::AudioTests {
namespace {

using Playables::AudioPlayAsset;
using Playables::AudioPlayClip;
using Playables::AudioPlayName;
using Playables::AudioPlayTrack;

// An asset of some other kind, as the sequencer's own audio clips are to this track.
class ForeignAsset : public engine::PlayableAsset {
 public:
  engine::Playable CreatePlayable(engine::PlayableGraph&, engine::GameObject*) override {
    return {};
  }
};

// An audio asset whose name cannot be made.
class BrokenAsset : public AudioPlayClip {
 public:
  // The track asks an audio asset for its name while walking the clips, so this throws in the
  // middle of OnEnable.
  std::string ToString() const override { throw std::runtime_error("no name"); }
};

class AudioPlayTrackTest : public AudioTest {
 protected:
  // Appends a clip with the given asset and timing. The name "authored" acts as a marker: a clip
  // that still carries it after OnEnable was not renamed.
  static engine::TimelineClip& Add(engine::TrackAsset& track,
                                   std::shared_ptr<engine::PlayableAsset> asset, double clip_in = 0,
                                   double time_scale = 1) {
    engine::TimelineClip& clip = track.clips.emplace_back();
    clip.asset = std::move(asset);
    clip.displayName = "authored";
    clip.clipIn = clip_in;
    clip.timeScale = time_scale;
    return clip;
  }
  // The cast is unchecked, so the clip must hold an AudioPlayAsset; a null or foreign asset would
  // be undefined behaviour here.
  static const Audio::AudioHandler& RequestOf(const engine::TimelineClip& clip) {
    return static_cast<const AudioPlayAsset&>(*clip.asset).audio.stream;
  }
};

TEST_F(AudioPlayTrackTest, EnablingSetsEveryRequestFromTheTrackAndItsClipAndNamesThem) {
  AudioPlayTrack track;
  track.group = 1;
  track.allowDuplicate = false;
  track.mixerGroup = std::make_shared<engine::AudioMixerGroup>(engine::AudioMixerGroup{"Voice"});
  auto named = std::make_shared<AudioPlayName>();
  named->clipName = "kd-101";
  auto tone = std::make_shared<AudioPlayClip>();
  tone->clip = MakeClip("tone", 1);
  Add(track, named, 0.5, 1.25);
  Add(track, tone, 0.25, 0.5);
  // This asset has no clip of its own, yet it still gets a display name.
  Add(track, std::make_shared<AudioPlayClip>());

  track.OnEnable();

  EXPECT_EQ(track.name, "Play VOICE");
  const Audio::AudioHandler& first = RequestOf(track.clips[0]);
  EXPECT_EQ(first.stream_group_id, 1);
  EXPECT_FALSE(first.duplicates_allowed);
  EXPECT_EQ(first.mixer_group, track.mixerGroup);
  // The clip's clipIn becomes the request's start time and its timeScale the pitch, both narrowed
  // from double to float.
  EXPECT_FLOAT_EQ(first.start_time, 0.5f);
  EXPECT_FLOAT_EQ(first.pitch, 1.25f);
  EXPECT_FLOAT_EQ(RequestOf(track.clips[1]).start_time, 0.25f);
  EXPECT_FLOAT_EQ(RequestOf(track.clips[1]).pitch, 0.5f);
  EXPECT_EQ(track.clips[0].displayName, "Res: kd-101");
  EXPECT_EQ(track.clips[1].displayName, "Clip: tone");
  EXPECT_EQ(track.clips[2].displayName, "Audio Clip");
}

TEST_F(AudioPlayTrackTest, TheTrackIsNamedAfterItsGroup) {
  // Known positions use the group's name, while position 5 falls back to its number. No such group
  // has to exist for the track to be named.
  for (auto [group, name] :
       {std::pair{0, "Play FX"}, std::pair{2, "Play MUSIC"}, std::pair{5, "Play Id 5"}}) {
    AudioPlayTrack track;
    track.group = group;
    track.OnEnable();
    EXPECT_EQ(track.name, name);
  }
}

TEST_F(AudioPlayTrackTest, ClipsWithoutAnAudioAssetAreSkippedAndTheRestConfigured) {
  AudioPlayTrack track;
  track.group = 2;
  Add(track, nullptr);
  Add(track, std::make_shared<ForeignAsset>());
  Add(track, std::make_shared<AudioPlayClip>());

  track.OnEnable();

  EXPECT_EQ(track.clips[0].displayName, "authored");
  EXPECT_EQ(track.clips[1].displayName, "authored");
  // Two clips are skipped but the message appears once, so a clip with no asset at all is not
  // reported this way.
  EXPECT_EQ(log.Count("does not accept the sequencer's own audio clip assets"), 1);
  EXPECT_EQ(RequestOf(track.clips[2]).stream_group_id, 2);
  EXPECT_EQ(track.clips[2].displayName, "Audio Clip");
}

TEST_F(AudioPlayTrackTest, AFailingClipIsLoggedAndEndsTheWalkButTheTrackIsStillNamed) {
  AudioPlayTrack track;
  track.group = 1;
  Add(track, std::make_shared<AudioPlayClip>());
  // Placed between two good clips to show that the one before it is configured and the one after
  // it is not reached.
  Add(track, std::make_shared<BrokenAsset>());
  Add(track, std::make_shared<AudioPlayClip>());

  track.OnEnable();

  EXPECT_EQ(RequestOf(track.clips[0]).stream_group_id, 1);
  // The track's group is 1, so a 0 here is the request's starting value and proves the walk ended
  // early.
  EXPECT_EQ(RequestOf(track.clips[2]).stream_group_id, 0) << "left as it was";
  EXPECT_EQ(track.clips[2].displayName, "authored");
  const auto exceptions = log.Entries(engine::LogLevel::Exception);
  ASSERT_EQ(exceptions.size(), 1u);
  EXPECT_EQ(exceptions[0].message.rfind("Audio Track ", 0), 0u) << exceptions[0].message;
  // The logged message keeps the text of the exception, which tells a maintainer what failed.
  EXPECT_NE(exceptions[0].message.find("no name"), std::string::npos);
  EXPECT_EQ(track.name, "Play VOICE");
}

TEST_F(AudioPlayTrackTest, AStandardLanguageLineRecordsItsLengthAtTheTracksTimeScale) {
  VoiceStorage::Install(Languages::English).Add(MakeClip("kd-101", 1.5));
  AudioPlayTrack track;
  auto line = std::make_shared<AudioPlayName>();
  line->clipName = "kd-101";
  line->allow_stretching = true;
  // Too short to count as a standard length, so the line is not stretched but records its own
  // length.
  line->standard_duration = 0.05;
  Add(track, line, 0, 2);
  // Copies the time scale of 2 into the request's pitch. Without this step the pitch would not yet
  // reflect the track when the length is recorded.
  track.OnEnable();
  engine::PlayableGraph graph;

  line->CreatePlayable(graph, nullptr);

  // The recorded length takes in the track's speed, 1.5 / 2 = 0.75, while the line's own duration
  // stays at the clip's 1.5 s.
  EXPECT_DOUBLE_EQ(line->standard_duration, 0.75);
  EXPECT_DOUBLE_EQ(line->duration(), 1.5);
}

// The KelvoObsolete track must accept KelvoObsolete assets as audio assets. No voice storage is
// installed, since configuring and naming a line do not need its clip.
TEST_F(AudioPlayTrackTest, TheFormerTrackConfiguresFormerAssets) {
  KelvoObsolete::AudioPlayTrack track;
  track.group = 1;
  auto line = std::make_shared<KelvoObsolete::AudioPlayName>();
  line->clipName = "kd-101";
  Add(track, line);
  track.OnEnable();
  EXPECT_EQ(track.name, "Play VOICE");
  EXPECT_EQ(line->audio.stream.stream_group_id, 1);
  EXPECT_EQ(track.clips[0].displayName, "Res: kd-101");
}

}  // namespace
}  // namespace Kelvo::AudioTests
