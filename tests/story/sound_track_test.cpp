/*
 * Checks the life of a single sound track: start, passes, end and destruction, each with the
 * notice it raises. Notes subscribes to a track's three actions and writes each one down with its
 * frame number, so tests compare exact frames. Across the tests the fourth argument of PlaySound
 * decides the looping: 0 plays once, -1 loops without end and a positive number loops for that
 * many seconds. The fifth is a delay in seconds. At ten frames a second, a frame moves the track's
 * clock by 0.1.
 */
#include "story/sound/sound_track.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/objects/scene.h"
#include "engine/time/time.h"
#include "tests/story/story_fixture.h"

namespace Bomsel::StoryTests {
namespace {

using ::testing::ElementsAre;

// Writes down a track's notices with the frame they came in.
class Notes {
 public:
  // The handlers are bound to this object, so it has to outlive the track's notices. They join
  // after PlaySound has returned, so what a track reports inside that call is not written down;
  // tracks without a delay show no start note.
  void Watch(SoundTrack& track) {
    track.start_action += SoundTrack::ProcessingSound::Call(this, &Notes::Started);
    track.complete_action += SoundTrack::CompleteSound::Call(this, &Notes::Completed);
    track.destroy_action += SoundTrack::DestroySound::Call(this, &Notes::Destroyed);
  }
  void Started(SoundTrack&) { Note("start"); }
  void Completed(SoundTrack&, float offset) { Note("pass " + Short(offset)); }
  void Destroyed(SoundTrack&, bool at_end, float offset, const SoundTrack::Clip& clip) {
    Note(std::string(at_end ? "end " : "destroyed ") + Short(offset) + " " + clip->name());
  }

  std::vector<std::string> notes;

 private:
  static std::string Short(float value) {
    char text[16];
    // One decimal hides the rounding error of adding up 0.1 steps, so the notes can be compared as
    // text.
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
  }
  void Note(const std::string& what) {
    notes.push_back(std::to_string(engine::Time::frameCount()) + ": " + what);
  }
};

class SoundTrackTest : public StoryTest {
 protected:
  // The frame count before the next tick.
  int64_t Frame() const { return engine::Time::frameCount(); }
  Notes notes;
};

TEST_F(SoundTrackTest, APlayOnceTrackEndsInTheFrameItsClipEndsAndTakesItsObject) {
  const int64_t made = Frame();
  SoundTrack* track = SoundTrack::PlaySound(MakeClip("kd-5", 1), 1, 1, 0, 0);
  notes.Watch(*track);
  engine::Handle<engine::GameObject> holder(&track->gameObject());
  EXPECT_EQ(holder->name(), "[~SOUND]kd-5");

  Tick(9);
  EXPECT_TRUE(notes.notes.empty());
  // The source stops at the clip's end; the track ends on seeing it, its clock one step behind.
  Tick();
  EXPECT_THAT(notes.notes, ElementsAre(std::to_string(made + 10) + ": end 0.9 kd-5"));
  EXPECT_FALSE(holder) << "the track's own object goes with it";
}

TEST_F(SoundTrackTest, ASourceStoppedFromOutsideEndsTheTrackInItsNextStep) {
  SoundTrack* track = SoundTrack::PlaySound(MakeClip("effect", 5), 1, 1, 0, 0);
  notes.Watch(*track);
  Tick(3);
  track->AudioSrc()->Stop();
  Tick();
  // Three frames had counted when the source stopped. The fourth step sees the stopped source and
  // ends the track without adding its own time, hence 0.3.
  EXPECT_THAT(notes.notes, ElementsAre(std::to_string(Frame()) + ": end 0.3 effect"));
}

TEST_F(SoundTrackTest, AnEndlessTrackReportsEveryPassAndNeverEnds) {
  SoundTrack* track = SoundTrack::PlaySound(MakeClip("loop", 0.5), 1, 1, -1, 0);
  notes.Watch(*track);
  Tick(20);
  // Twenty frames are 2 s, four passes of the 0.5 s clip. The last pass ends in the current frame
  // with nothing left over, so its offset is 0.0.
  EXPECT_EQ(notes.notes.size(), 4u);
  EXPECT_EQ(notes.notes.back(), std::to_string(Frame()) + ": pass 0.0");
  EXPECT_FLOAT_EQ(track->playing_time(), 2);
  EXPECT_FALSE(track->isDestroyed());
}

TEST_F(SoundTrackTest, ALoopTimeEndsALoopingTrackOnTheFrameItHasPlayedThatLong) {
  const int64_t made = Frame();
  SoundTrack* track = SoundTrack::PlaySound(MakeClip("loop", 1), 1, 1, 1.5f, 0);
  notes.Watch(*track);
  // One frame more than the 1.5 s loop time needs, to show that nothing follows the end. The
  // offset counts within the pass: 1.5 s less one full pass of 1 s is 0.5.
  Tick(16);
  EXPECT_THAT(notes.notes, ElementsAre(std::to_string(made + 10) + ": pass 0.0",
                                       std::to_string(made + 15) + ": end 0.5 loop"));
}

TEST_F(SoundTrackTest, ADelayRunsOnRealTimeWhileTheGameStandsStill) {
  engine::Time::setTimeScale(0);
  const int64_t made = Frame();
  SoundTrack* track = SoundTrack::PlaySound(MakeClip("late", 5), 1, 1, 0, 0.5f);
  notes.Watch(*track);
  // Four frames are 0.4 s of real time, still short of the 0.5 s delay although the game's time
  // scale is 0.
  Tick(4);
  EXPECT_FALSE(track->AudioSrc()->isPlaying());
  EXPECT_FALSE(track->was_started());
  Tick(6);
  EXPECT_TRUE(track->AudioSrc()->isPlaying());
  EXPECT_THAT(notes.notes, ElementsAre(std::to_string(made + 5) + ": start"));
  // The creation time lies before the start by the whole delay.
  EXPECT_FLOAT_EQ(track->created_time(), track->startTime() - 0.5f);
}

TEST_F(SoundTrackTest, TheListenerPauseKeepsAStoppedTrackAliveUntilItEnds) {
  SoundTrack* track = SoundTrack::PlaySound(MakeClip("kd-7", 5), 1, 1, 0, 0);
  notes.Watch(*track);
  Tick();
  engine::AudioListener::setPause(true);
  track->AudioSrc()->Stop();
  // A stopped source would normally end the track in its next step; while the listener is paused
  // the track must not take it for the clip's end.
  Tick(5);
  EXPECT_TRUE(notes.notes.empty());
  engine::AudioListener::setPause(false);
  Tick();
  // The offset is still 0.1, so the five paused frames did not move the track's clock.
  EXPECT_THAT(notes.notes, ElementsAre(std::to_string(Frame()) + ": end 0.1 kd-7"));
}

TEST_F(SoundTrackTest, DestroyedTwiceOrWithItsSceneItReportsOnceAsNotEndedByItself) {
  SoundTrack* first = SoundTrack::PlaySound(MakeClip("a", 5), 1, 1, 0, 0);
  notes.Watch(*first);
  first->DestroyTrack();
  first->DestroyTrack();
  engine::Destroy(first);
  Tick();

  // A track added to an object of the caller's own leaves that object behind.
  engine::GameObject* door = engine::GameObject::Create("Door");
  SoundTrack* second = SoundTrack::PlaySound(*door, MakeClip("b", 5), 1, 1, 0, 0);
  notes.Watch(*second);
  Tick(2);
  engine().scenes().LoadNow("Other");
  // Three ticks follow the first track's destruction, so its note is three frames old and was
  // written in the DestroyTrack call itself. The second call and engine::Destroy add none.
  EXPECT_THAT(notes.notes, ElementsAre(std::to_string(Frame() - 3) + ": destroyed 0.0 a",
                                       std::to_string(Frame()) + ": destroyed 0.2 b"));
}

TEST_F(SoundTrackTest, AJumpMovesThePlayingTimeSoTheTrackEndsSooner) {
  const int64_t made = Frame();
  SoundTrack* track = SoundTrack::PlaySound(MakeClip("kd-9", 1), 1, 1, 0, 0);
  notes.Watch(*track);
  track->setTimePosition(0.6f);
  // 0.6 s at 44100 samples a second is 26460.
  EXPECT_EQ(track->AudioSrc()->timeSamples(), 26460);
  EXPECT_FLOAT_EQ(track->playing_time(), 0.6f);
  Tick(5);
  // 0.4 s of the clip remain after the jump, so the end comes in the fourth frame. The clock
  // stands one step behind, at 0.6 + 3 x 0.1 = 0.9.
  EXPECT_THAT(notes.notes, ElementsAre(std::to_string(made + 4) + ": end 0.9 kd-9"));
}

TEST_F(SoundTrackTest, AHandlerHeldTwiceIsCalledTwice) {
  SoundTrack* track = SoundTrack::PlaySound(MakeClip("a", 1), 1, 1, 0, 0);
  const auto call = SoundTrack::DestroySound::Call(&notes, &Notes::Destroyed);
  EXPECT_FALSE(SoundTrack::IsHandlerAttached(track->destroy_action, call));
  track->destroy_action += call;
  track->destroy_action += call;
  // The action holds copies of the call, so the check has to compare object and method to find it.
  EXPECT_TRUE(SoundTrack::IsHandlerAttached(track->destroy_action, call));
  track->DestroyTrack();
  EXPECT_EQ(notes.notes.size(), 2u);
}

}  // namespace
}  // namespace Bomsel::StoryTests
