/*
 * Follows a play request from the call to Play, through its options, to the PlayingSound handle
 * that Start returns, and on to the completion. Requests go to the FX group unless told otherwise,
 * and the group lends pooled sources that return to it when a sound ends. Frames last 0.1 s, so
 * most expected values are frame counts: a 2-second clip completes on frame 20. A sound that
 * reaches its end runs its completions once, a stopped one runs none, and a request without clips
 * completes on the next frame.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/audio/audio_controller.h"
#include "framework/audio/stream_group.h"
#include "tests/framework/audio/audio_fixture.h"

namespace Kelvo::AudioTests {
namespace {

class PlayRequestsTest : public AudioTest {
 protected:
  // The sources of the group's pooled streams.
  static std::set<engine::AudioSource*> PooledSources(StreamGroup group) {
    // A set makes the comparison independent of the order in which the group keeps its streams,
    // and shows a source shared by two streams as a smaller size.
    std::set<engine::AudioSource*> sources;
    for (const auto& stream : AudioController::GetGroup(group)->elements())
      sources.insert(stream->GetSource());
    return sources;
  }
};

TEST_F(PlayRequestsTest, AHandleLivesForTheClipAndDiesBeforeItsCompletionRunsOnce) {
  // Declared before the request because the second completion captures it by reference and reads
  // it when the clip ends, long after the assignment.
  PlayingSound sound;
  int completed = 0;
  bool alive_in_completion = true;
  sound = AudioControllerBase::Play({MakeClip("two", 2)})
              .OnComplete(Counter(completed))
              .OnComplete(engine::Callback<void()>::FromLambda(
                  [&] { alive_in_completion = sound.IsPlaying(); }))
              .Start();
  ASSERT_TRUE(sound.IsPlaying());
  // Converted to float, the handle gives the sound's length in seconds.
  EXPECT_FLOAT_EQ(static_cast<float>(sound), 2);

  Tick(19);
  EXPECT_TRUE(sound.IsPlaying());
  EXPECT_NEAR(sound.TimeLeft(), 0.1, 1e-6);
  EXPECT_EQ(completed, 0);

  Tick();
  EXPECT_FALSE(sound.IsPlaying());
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(alive_in_completion) << "the handle dies before the completion runs";
  // A dead handle keeps reporting one frame, 0.1 s, and compares equal to an empty one, so it can
  // be stored and compared without a check for its end.
  EXPECT_FLOAT_EQ(sound.TimeLeft(), 0.1f);
  EXPECT_EQ(sound, PlayingSound::Empty);
  EXPECT_EQ(sound, PlayingSound());

  Tick(30);
  EXPECT_EQ(completed, 1);
  // A completion given to a dead handle runs on the next frame.
  sound.OnComplete(Counter(completed));
  EXPECT_EQ(completed, 1);
  Tick();
  EXPECT_EQ(completed, 2);
}

TEST_F(PlayRequestsTest, PooledSourcesAreReusedAndTheGroupOnlyGrowsWhenAllAreBusy) {
  std::vector<PlayingSound> first;
  // All three start in the same frame, so none can reuse the source of another and the group has
  // to grow to three.
  for (int i = 0; i < 3; ++i)
    first.push_back(AudioControllerBase::Play({MakeClip("one", 1)}).Start());
  EXPECT_NE(first[0], first[1]);
  const std::set<engine::AudioSource*> sources = PooledSources(StreamGroup::FX);
  ASSERT_EQ(sources.size(), 3u);
  for (engine::AudioSource* source : sources)
    EXPECT_EQ(&source->gameObject(), AudioController::GetGroup(StreamGroup::FX)->src_parent());

  Tick(10);
  for (const PlayingSound& sound : first)
    EXPECT_FALSE(sound.IsPlaying());
  // Three new sounds fit into the three freed sources; the set of pointers must be the very same,
  // not just equal in size.
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(AudioControllerBase::Play({MakeClip("again", 1)}).Start().IsPlaying());
  EXPECT_EQ(PooledSources(StreamGroup::FX), sources);

  // A caller's own source plays once beside the pool and leaves the group when it stops.
  auto* own = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
  PlayingSound custom = AudioControllerBase::Play({MakeClip("own", 1)}).Start(own);
  EXPECT_EQ(custom.stream()->GetSource(), own);
  // Three pooled streams and the one on the caller's source make four for as long as the custom
  // sound plays.
  EXPECT_EQ(AudioController::GetGroup(StreamGroup::FX)->elements().size(), 4u);
  Tick(10);
  EXPECT_FALSE(custom.IsPlaying());
  EXPECT_EQ(PooledSources(StreamGroup::FX), sources);
}

TEST_F(PlayRequestsTest, ADestroyedSourceCompletesItsSoundAndTheGroupMakesANewOne) {
  int completed = 0;
  // At 50 s the clip cannot end by itself within the test, so the completion seen below must come
  // from the loss of the source.
  PlayingSound sound =
      AudioControllerBase::Play({MakeClip("long", 50)}).OnComplete(Counter(completed)).Start();
  engine::Destroy(AudioController::GetGroup(StreamGroup::FX)->src_parent());
  Tick(2);  // destroyed at the end of the first frame, seen by the stop monitor in the second
  EXPECT_FALSE(sound.IsPlaying());
  EXPECT_EQ(completed, 1);

  PlayingSound next = AudioControllerBase::Play({MakeClip("next", 1)}).Start();
  EXPECT_TRUE(next.IsPlaying());
  ASSERT_NE(AudioController::GetGroup(StreamGroup::FX)->src_parent(), nullptr);
  EXPECT_EQ(AudioController::GetGroup(StreamGroup::FX)->src_parent()->name(), "[FX] AudioSources");
  // The stream whose source was destroyed is gone, and only the new one is counted.
  EXPECT_EQ(AudioController::GetGroup(StreamGroup::FX)->elements().size(), 1u);
}

// In a solo group a new sound takes the place of the one that is playing, even a looping one. The
// group still holds one stream afterwards, so the source is handed over and no second one is made.
TEST_F(PlayRequestsTest, MusicIsSoloAndEffectsAreNot) {
  EXPECT_TRUE(AudioController::GetGroupSoloMode(StreamGroup::MUSIC));
  EXPECT_FALSE(AudioController::GetGroupSoloMode(StreamGroup::FX));
  int first_completed = 0;
  PlayingSound first = AudioControllerBase::Play({MakeClip("music1", 60)})
                           .Group(2)
                           .Loop(true)
                           .OnComplete(Counter(first_completed))
                           .Start();
  // Names the group that Group(2) chose by number above; if the two differed, the first sound
  // would not be replaced.
  PlayingSound second = AudioController::PlaySound(MakeClip("music2", 60), StreamGroup::MUSIC);
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_FALSE(AudioController::IsSoundPlaying("music1", StreamGroup::MUSIC));
  EXPECT_TRUE(AudioController::IsSoundPlaying("MUSIC2", StreamGroup::MUSIC));
  EXPECT_EQ(AudioController::GetGroup(StreamGroup::MUSIC)->elements().size(), 1u);

  PlayingSound click = AudioController::PlaySound(MakeClip("click", 60));
  PlayingSound clack = AudioController::PlaySound(MakeClip("clack", 60));
  EXPECT_TRUE(click.IsPlaying());
  EXPECT_TRUE(clack.IsPlaying());
  Tick(5);
  EXPECT_EQ(first_completed, 0) << "a stopped sound does not complete";
}

TEST_F(PlayRequestsTest, AnUnduplicatedRequestJoinsTheSoundOfTheSameName) {
  int completed = 0;
  PlayingSound first =
      AudioControllerBase::Play({MakeClip("Hello", 1)}).OnComplete(Counter(completed)).Start();
  // The clip is a different object whose name differs only in case, which shows that requests are
  // matched by name.
  AudioHandler second = AudioControllerBase::Play({MakeClip("hello", 1)});
  PlayingSound joined =
      second.AllowDuplicate(false).Volume(0.5f).OnComplete(Counter(completed)).Start();
  EXPECT_EQ(joined, first);
  EXPECT_EQ(AudioController::GetGroup(StreamGroup::FX)->elements().size(), 1u);
  // The joining request's settings reach the sound already playing: its volume 0.5 is scaled by
  // the default level 0.8, giving 0.4.
  EXPECT_FLOAT_EQ(SourceOf(first).volume(), 0.5f * 0.8f);
  Tick(10);
  // Both requests count into the same variable, so 2 means that the completion of each ran when
  // the shared sound ended.
  EXPECT_EQ(completed, 2);
}

TEST_F(PlayRequestsTest, LoopingOffLetsTheCurrentPassFinish) {
  int completed = 0;
  AudioHandler request = AudioControllerBase::Play({MakeClip("theme", 2)});
  request.Loop(true).OnComplete(Counter(completed)).Start();
  // 105 frames are 10.5 s, or five full passes of 2 s and 0.5 s of the sixth.
  Tick(105);
  EXPECT_TRUE(request.isSoundStarted());
  EXPECT_DOUBLE_EQ(SourceOf(request.sound()).time(), 0.5);

  request.Loop(false);  // the request is playing, so its sound stops looping
  // The sixth pass has 1.5 s left, so it is still playing after 14 frames and ends on the 15th.
  Tick(14);
  EXPECT_TRUE(request.isSoundStarted());
  Tick();
  EXPECT_FALSE(request.isSoundStarted());
  EXPECT_EQ(completed, 1);
}

// What is done to a 2-second clip that does not loop, half a second into its play and, when
// given, two seconds later.
struct MidPlayCase {
  // Shown by SCOPED_TRACE, so a failing check names the case it belongs to.
  const char* what;
  void (*act)(PlayingSound& sound, engine::Engine& engine);
  // Null when nothing is done later. It is also skipped when the sound is already over by frame
  // 25.
  void (*later)(PlayingSound& sound);
  int completes_at;  // frames after the start; 0 for not within 6 seconds
};

TEST_F(PlayRequestsTest, ASoundWithoutLoopCompletesOnceWhenItsSourceHasFinished) {
  using Sound = PlayingSound&;
  // The numbers follow from the clip's 20 frames. Looping switched off at frame 25 lets the second
  // pass finish, at 40. A pause from frame 5 to 25 leaves 15 frames to play, which also gives 40.
  // Looping on and left on, a pause left in place and a stop all give 0, as no completion may come
  // within the 60 frames.
  const MidPlayCase cases[] = {
      {"nothing", [](Sound, engine::Engine&) {}, nullptr, 20},
      {"a scene switch", [](Sound, engine::Engine& e) { e.scenes().LoadNow("Other"); }, nullptr,
       20},
      {"looping off again", [](Sound s, engine::Engine&) { s.Loop(false).Loop(false); }, nullptr,
       20},
      {"looping on and off", [](Sound s, engine::Engine&) { s.Loop(true).Loop(false); }, nullptr,
       20},
      {"looping on", [](Sound s, engine::Engine&) { s.Loop(true); }, nullptr, 0},
      {"looping on, then off in the second pass", [](Sound s, engine::Engine&) { s.Loop(true); },
       [](Sound s) { s.Loop(false); }, 40},
      {"a pause by hand", [](Sound s, engine::Engine&) { SourceOf(s).Pause(); }, nullptr, 0},
      {"a pause by hand of two seconds", [](Sound s, engine::Engine&) { SourceOf(s).Pause(); },
       [](Sound s) { SourceOf(s).UnPause(); }, 40},
      {"a stop", [](Sound s, engine::Engine&) { s.Stop(); }, nullptr, 0},
  };
  for (const MidPlayCase& c : cases) {
    SCOPED_TRACE(c.what);
    int completed = 0;
    int completed_at = 0;
    // Declared outside the loop because the completion reads it to note the frame in which it ran.
    int frame = 0;
    PlayingSound sound = AudioControllerBase::Play({MakeClip("hum", 2)})
                             .OnComplete(engine::Callback<void()>::FromLambda([&] {
                               ++completed;
                               completed_at = frame;
                             }))
                             .Start();
    ASSERT_TRUE(sound.IsPlaying());
    for (frame = 1; frame <= 60; ++frame) {
      Tick();
      if (frame == 5)
        c.act(sound, engine());
      if (frame == 25 && c.later && sound.stream())  // a sound that is over has no source
        c.later(sound);
    }
    EXPECT_EQ(completed, c.completes_at == 0 ? 0 : 1);
    EXPECT_EQ(completed_at, c.completes_at);
    // Ends sounds that are still looping or paused. Their completion refers to variables of this
    // pass, so it must not run in a later one, and the next case needs a sound of its own.
    sound.Stop();
    Tick();
    EXPECT_EQ(completed, c.completes_at == 0 ? 0 : 1) << "a stop does not complete";
  }
}

TEST_F(PlayRequestsTest, OptionsFixedAtTheStartAreRefusedAfterIt) {
  AudioHandler request = AudioControllerBase::Play({MakeClip("a", 5)});
  request.Start();
  // These choices decide where and how the sound starts, so once it plays each call is refused
  // with a log line and the stored value stays as it was. Intervals and AddIntervals report under
  // the same name, which is why that line is expected twice.
  request.Group(1).IgnorePause(true).Intervals({1}).AddIntervals({1}).AllowDuplicate(false);
  for (const char* option : {"Group", "Ignore Pause", "Intervals", "AllowDuplicate"}) {
    EXPECT_EQ(
        log.Count(std::string("AudioController: Can't be changed ") + option + " after start"),
        std::string(option) == "Intervals" ? 2 : 1)
        << option;
  }
  EXPECT_EQ(request.stream_group_id, 0);
  EXPECT_FALSE(request.ignore_pause);
  EXPECT_TRUE(request.intervals.empty());
  EXPECT_TRUE(request.duplicates_allowed);
  // The others reach the playing sound.
  request.Volume(0.5f).Pitch(2);
  EXPECT_FLOAT_EQ(SourceOf(request.sound()).volume(), 0.4f);
  EXPECT_FLOAT_EQ(SourceOf(request.sound()).pitch, 2);
}

TEST_F(PlayRequestsTest, NamedClipsWithPausesPlayAsAQueue) {
  UsePackagedClips();
  Tick();  // the full length counts one frame per clip
  int completed = 0;
  AudioHandler request = AudioControllerBase::Play({"kd-1", "||0.5", "kd-2", "||1"});
  ASSERT_EQ(request.audio_clips.size(), 2u);
  EXPECT_EQ(request.audio_clips[1]->name(), "kd-2");
  // A name starting with || is a pause in seconds. The list holds the pause before each clip and
  // then the one after the last, so it is one longer than the clip list: 0 before kd-1, 0.5 before
  // kd-2 and 1 at the end.
  EXPECT_EQ(request.intervals, (std::vector<float>{0, 0.5f, 1}));
  PlayingSound sound = request.Group(1).OnComplete(Counter(completed)).Start();
  ASSERT_TRUE(sound.IsSequence());
  engine::AudioSource& source = SourceOf(sound);
  EXPECT_EQ(source.clip()->name(), "kd-1") << "no pause before the first clip";
  // 0.1 + (0 + 2 s + a frame) + (0.5 + 2 s + a frame); the trailing pause is not counted.
  EXPECT_NEAR(sound.TimeLeft(), 4.8, 1e-5);

  // The clip takes 20 frames and its pause 5, so frame 24 is still silent and kd-2 starts on frame
  // 25.
  Tick(24);
  EXPECT_FALSE(source.isPlaying()) << "half a second of silence after kd-1";
  Tick();
  EXPECT_EQ(source.clip()->name(), "kd-2");
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(sound.TimeLeft(), 4.8, 1e-5) << "a queue reports its full length";
  // The queue answers to the name of a clip that has already played, not just to the current one.
  EXPECT_TRUE(AudioController::IsSoundPlaying("KD-1", StreamGroup::VOICE));

  Tick(29);  // kd-2 ends after 20 frames, then one second of silence
  EXPECT_TRUE(sound.IsPlaying());
  EXPECT_EQ(completed, 0);
  // The trailing pause delays the completion even though the reported length leaves it out: 20
  // frames of kd-2 and 10 of silence end on the 30th.
  Tick();
  EXPECT_FALSE(sound.IsPlaying());
  EXPECT_EQ(completed, 1);
}

TEST_F(PlayRequestsTest, RepetitionsCountPassesOfAQueueAndAreRefusedForASingleClip) {
  PlayingSound queue = AudioControllerBase::Play({MakeClip("A", 1), MakeClip("B", 1)}).Start();
  queue.Loops(3);
  std::vector<std::string> played{SourceOf(queue).clip()->name()};
  // The limit of 200 frames keeps the test from hanging if the queue never ends. Neighbouring
  // clips have different names, so a change of name marks each new clip, also where B is followed
  // by the A of the next pass.
  for (int i = 0; i < 200 && queue.IsPlaying(); ++i) {
    const std::string before = played.back();
    Tick();
    if (queue.IsPlaying() && SourceOf(queue).clip()->name() != before)
      played.push_back(SourceOf(queue).clip()->name());
  }
  EXPECT_FALSE(queue.IsPlaying());
  EXPECT_EQ(played, (std::vector<std::string>{"A", "B", "A", "B", "A", "B"}));

  PlayingSound single = AudioControllerBase::Play({MakeClip("C", 1)}).Loop(true).Start();
  single.Loops(3);
  EXPECT_TRUE(log.Contains("Set repetitions not supported for started single play."));
  // The refused call still switches looping off, so the single clip plays to its end, 10 frames
  // after the start, and does not go on for ever.
  EXPECT_FALSE(SourceOf(single).loop);
  Tick(10);
  EXPECT_FALSE(single.IsPlaying());
}

struct EmptyRequestCase {
  std::vector<std::string> names;
  std::string error;
};

// A caller that waits for the completion must not be left hanging when there is nothing to play.
// The completion comes a frame later and not inside Start, so the caller has its handle before it
// runs. A single name is looked up as a clip even when it looks like a pause, hence the different
// message in the last case.
TEST_F(PlayRequestsTest, RequestsWithoutClipsAreLoggedAndCompleteOnTheNextFrame) {
  UsePackagedClips();
  const EmptyRequestCase cases[] = {
      {{}, "AudioController: ArgumentNull - Audio clip names can not be empty!"},
      {{"||1", "||2"}, "AudioController: No sound was found for a queue! Sound Names: ||1, ||2"},
      {{"nowhere", "||1", "nobody"},
       "AudioController: No sound was found for a queue! Sound Names: nowhere, ||1, nobody"},
      {{"||0.5"}, "LocalizationManager: Sound [||0.5] not found!"},
  };
  for (const EmptyRequestCase& c : cases) {
    SCOPED_TRACE(c.error);
    log.Clear();
    int completed = 0;
    PlayingSound sound = AudioControllerBase::Play(c.names).OnComplete(Counter(completed)).Start();
    EXPECT_EQ(sound, PlayingSound::Empty);
    EXPECT_TRUE(log.Contains(c.error));
    EXPECT_EQ(completed, 0);
    Tick();
    EXPECT_EQ(completed, 1);
  }
  // A name that is not found carries its pause over to the next clip.
  AudioHandler request = AudioControllerBase::Play({"||0.5", "nowhere", "||0.25", "kd-1"});
  ASSERT_EQ(request.audio_clips.size(), 1u);
  // The pause before the missing clip and the one after it add up: 0.5 + 0.25 = 0.75 before kd-1.
  EXPECT_EQ(request.intervals, (std::vector<float>{0.75f}));
}

}  // namespace
}  // namespace Kelvo::AudioTests
