/*
 * Checks single tweens: easing, timing, loops, delays, clocks, fades, and pausing or killing by
 * handle, by target or all at once. Most cases make a tween through the manager, chain its
 * settings before the first frame, step with Tick at 0.1 s a frame, and compare the target's
 * fields and the journal. Frame counts matter throughout, since a tween takes its first step in
 * the frame after the one that made it. The later cases cover what goes wrong: destroyed targets,
 * throwing callbacks, bad arguments and handles that outlive their engine.
 */
#include "engine/animation/tween.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/ui/graphic.h"
#include "tests/engine/animation/tween_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kNear = 1e-4f;

TEST(EaseTest, EachEaseHasItsShape) {
  struct Case {
    Ease ease;
    float at_quarter, at_half, at_three_quarters;
  };
  // InQuad is t * t and OutQuad is 1 - (1 - t) * (1 - t), so a quarter gives 1 - 0.5625 = 0.4375.
  // InOutQuad joins two halves, and a quarter gives 2 * 0.0625 = 0.125.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.5f, 0.75f},
      {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
      {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
      {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 0), 0);
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.25f), c.at_quarter);
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.5f), c.at_half);
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.75f), c.at_three_quarters);
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 1), 1);
  }
  // Cases that set no ease rest on this: half the time is then three quarters of the way.
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST_F(TweenTest, MoveIsAtItsPlaceOnEveryFrameAndCompletesOnTheLast) {
  Transform* box = Make("Box");
  Tween move = tweens().Move(box, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete(Note("done"));
  // Linear over ten frames, so x equals the frame number. The handle turns inactive in the same
  // frame that writes "done", not one later.
  for (int frame = 1; frame <= 10; ++frame) {
    Tick();
    EXPECT_NEAR(box->position().x, frame, kNear) << "frame " << frame;
    EXPECT_EQ(journal_.empty(), frame < 10) << "frame " << frame;
    EXPECT_EQ(move.IsActive(), frame < 10) << "frame " << frame;
  }
  Tick(3);
  EXPECT_THAT(journal_, ElementsAre("done"));
  EXPECT_NEAR(box->position().x, 10, kNear);
}

TEST_F(TweenTest, WithoutAnEaseATweenFollowsOutQuad) {
  Transform* box = Make("Box");
  tweens().LocalMove(box, {10, 20, 0}, 1);
  Tick(5);
  EXPECT_NEAR(box->localPosition.x, 7.5f, kNear);
  EXPECT_NEAR(box->localPosition.y, 15, kNear);
}

struct EaseCall {
  float time, duration, overshoot, period;
};
// Global because the custom ease is a plain function, which cannot capture a local vector. A test
// that reads it has to clear it first.
std::vector<EaseCall> g_ease_calls;

float RecordingLinearEase(float time, float duration, float overshoot, float period) {
  g_ease_calls.push_back({time, duration, overshoot, period});
  // The ease gets seconds, not a fraction, so it has to divide by the duration itself.
  return time / duration;
}

TEST_F(TweenTest, ACustomEaseGetsTheLoopTimeAndDurationInSeconds) {
  g_ease_calls.clear();
  Transform* box = Make("Box");
  tweens().LocalMoveX(box, 8, 0.4f).SetEase(&RecordingLinearEase);
  Tick(2);
  EXPECT_NEAR(box->localPosition.x, 4, kNear);
  // One call per frame and none while the tween is being made; the second comes at 0.2 of 0.4 s.
  ASSERT_EQ(g_ease_calls.size(), 2u);
  EXPECT_NEAR(g_ease_calls[1].time, 0.2f, kNear);
  EXPECT_NEAR(g_ease_calls[1].duration, 0.4f, kNear);
  EXPECT_FLOAT_EQ(g_ease_calls[1].overshoot, kDefaultOvershoot);
  EXPECT_FLOAT_EQ(g_ease_calls[1].period, kDefaultPeriod);
}

// A tween's time starts when it is made: made in an Update, in a LateUpdate (after the tween
// phase) or in a tween's callback, it runs its second in the ten frames that follow.
TEST_F(TweenTest, ATweenTakesItsFirstStepInTheFrameAfterTheOneThatMadeIt) {
  Transform* in_update = Make("InUpdate");
  Transform* in_late_update = Make("InLateUpdate");
  Transform* in_callback = Make("InCallback");
  auto* hook = GameObject::Create("Hook")->AddComponent<RunOnce>();
  hook->in_update = [&] { tweens().LocalMoveX(in_update, 10, 1).SetEase(Ease::Linear); };
  hook->in_late_update = [&] { tweens().LocalMoveX(in_late_update, 10, 1).SetEase(Ease::Linear); };
  // This tween lasts a single frame, so its callback makes the next one inside the first Tick's
  // tween phase. If a tween made there were stepped at once, it would run a frame ahead of the
  // other two.
  tweens().LocalMoveX(Make("First"), 1, 0.1f).OnComplete(Callback<void()>::FromLambda([&] {
    tweens().LocalMoveX(in_callback, 10, 1).SetEase(Ease::Linear);
  }));

  Tick();
  EXPECT_EQ(in_update->localPosition.x, 0);
  EXPECT_EQ(in_late_update->localPosition.x, 0);
  EXPECT_EQ(in_callback->localPosition.x, 0);
  Tick();
  EXPECT_NEAR(in_update->localPosition.x, 1, kNear);
  EXPECT_NEAR(in_late_update->localPosition.x, 1, kNear);
  EXPECT_NEAR(in_callback->localPosition.x, 1, kNear);
  // Frame 11 is the tenth step of the tweens made in frame 1, and so their last.
  Tick(9);
  EXPECT_NEAR(in_update->localPosition.x, 10, kNear);
  EXPECT_NEAR(in_callback->localPosition.x, 10, kNear);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    Ease ease;
    std::vector<std::pair<int, float>> x_at_frame;  // frames counted from the start
    int completion_frame;                           // 0: never
  };
  // Where a loop restarts, the frame on the boundary already shows the start of the next loop (x 0
  // at frame 10), but after the last loop the value stays on the end (10 at frame 20). A yoyo
  // turns round without a leap, and an even number of loops leaves it at its start.
  const Case cases[] = {
      {"restart", 2, LoopType::Restart, Ease::Linear, {{5, 5}, {10, 0}, {15, 5}, {20, 10}}, 20},
      {"yoyo", 2, LoopType::Yoyo, Ease::Linear, {{5, 5}, {10, 10}, {15, 5}, {20, 0}}, 20},
      // Back the way it came: the ease runs backwards too (OutQuad of 0.8 at 1.2 s).
      {"yoyo eased", 3, LoopType::Yoyo, Ease::OutQuad, {{12, 9.6f}, {20, 0}, {30, 10}}, 30},
      {"endless", -1, LoopType::Restart, Ease::Linear, {{995, 5}, {1000, 0}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal_.clear();
    Transform* box = Make(c.name);
    Tween tween = tweens()
                      .LocalMoveX(box, 10, 1)
                      .SetEase(c.ease)
                      .SetLoops(c.loops, c.type)
                      .OnComplete(Note("done"));
    int frame = 0;
    for (const auto& [at, x] : c.x_at_frame) {
      // Steps singly, so that completion is checked in the frames between the listed ones too.
      while (frame < at) {
        Tick();
        ++frame;
        EXPECT_EQ(journal_.empty(), c.completion_frame == 0 || frame < c.completion_frame)
            << "frame " << frame;
      }
      EXPECT_NEAR(box->localPosition.x, x, kNear) << "frame " << frame;
    }
    EXPECT_EQ(tween.IsActive(), c.completion_frame == 0);
    // Needed for the endless case, which does not end by itself.
    tween.Kill();
  }
}

TEST_F(TweenTest, ALevelPulseScalesBackAndForthAHundredTimes) {
  Transform* level = Make("Scene_5");
  level->localScale = {0.8f, 0.8f, 1};
  tweens()
      .Scale(level, level->localScale.x * 1.1f, 0.5f)
      .SetLoops(100, LoopType::Yoyo)
      .OnComplete(Note("pulse over"));
  Tick(5);
  EXPECT_NEAR(level->localScale.x, 0.88f, kNear);
  EXPECT_NEAR(level->localScale.z, 0.88f, kNear);  // uniform
  // A hundred loops of five frames are 500; this stops at frame 499. The even count of loops then
  // brings the scale back to 0.8.
  Tick(494);
  EXPECT_THAT(journal_, IsEmpty());
  Tick();
  EXPECT_NEAR(level->localScale.x, 0.8f, kNear);
  EXPECT_THAT(journal_, ElementsAre("pulse over"));
}

TEST_F(TweenTest, ASpeedBasedTweenTakesItsDurationFromTheDistance) {
  Transform* box = Make("Box");
  // With SetSpeedBased the 2 means units per second. The way is 5 units long (a 3-4-5 triangle),
  // so it takes 2.5 s, or 25 frames.
  Tween move = tweens().Move(box, {3, 4, 0}, 2).SetSpeedBased().SetEase(Ease::Linear);
  Tick(10);
  EXPECT_NEAR(box->position().x, 1.2f, kNear);  // 2 of the 5 units
  EXPECT_NEAR(box->position().y, 1.6f, kNear);
  Tick(14);
  EXPECT_TRUE(move.IsActive());
  Tick();
  EXPECT_FALSE(move.IsActive());
  EXPECT_NEAR(box->position().y, 4, kNear);
}

TEST_F(TweenTest, ADelayedTweenStartsFromWhereItsTargetIsWhenTheDelayEnds) {
  Transform* box = Make("Box");
  tweens().LocalMoveX(box, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  Tick(2);
  // Moved while the delay still runs. The start is read at 0.5 s, so the way is 4 to 10 and its
  // middle 7; a start read when the tween was made would give 5.
  box->localPosition.x = 4;
  Tick(3);
  EXPECT_NEAR(box->localPosition.x, 4, kNear);
  Tick(5);
  EXPECT_NEAR(box->localPosition.x, 7, kNear);
}

TEST_F(TweenTest, RotationTurnsEachAxisTheShortestWay) {
  Transform* wheel = Make("Wheel");
  wheel->localEulerAngles = {0, 0, 350};
  tweens().LocalRotate(wheel, {0, 0, 10}, 1).SetEase(Ease::Linear);
  Tick(5);
  // From 350 to 10 is 20 degrees forward against 340 back. The angle is not wrapped on the way, so
  // it passes 360 and ends at 370.
  EXPECT_NEAR(wheel->localEulerAngles.z, 360, kNear);
  Tick(5);
  EXPECT_NEAR(wheel->localEulerAngles.z, 370, kNear);  // the same angle as 10
}

TEST_F(TweenTest, FadesChangeOnlyTheOpacity) {
  auto* go = GameObject::Create("Win", TransformKind::Rect);
  auto* text = go->AddComponent<Text>();
  text->color = {0.2f, 0.4f, 0.6f, 1};
  auto* image = go->AddComponent<Image>();
  image->color.a = 0;
  tweens().Fade(text, 0, 1).SetEase(Ease::Linear).OnComplete(Callback<void()>::FromLambda([&] {
    text->set_enabled(false);
  }));
  tweens().Fade(image, 1, 2).SetSpeedBased().SetEase(Ease::Linear);  // 0.5 s
  Tick(3);
  EXPECT_NEAR(text->color.a, 0.7f, kNear);
  EXPECT_EQ(text->color.r, 0.2f);
  EXPECT_NEAR(image->color.a, 0.6f, kNear);
  Tick(7);
  // Compared exactly, because the last step has to land on the end itself and not a rounding error
  // beside it.
  EXPECT_EQ(text->color.a, 0);
  EXPECT_FALSE(text->enabled());
  EXPECT_EQ(image->color.a, 1);
}

// A component with 8-bit colour channels, as sprites of byte colour keep them.
struct ByteColor {
  uint8_t r = 255, g = 255, b = 255, a = 255;
};
// Not a Graphic: Fade accepts it for its color field, whose channels here are whole numbers from 0
// to 255 and not fractions.
class ByteTinted : public Component {
 public:
  ByteColor color;
};

TEST_F(TweenTest, AFadeOfEightBitChannelsRoundsToTheNearestStep) {
  auto* tinted = GameObject::Create("Tinted")->AddComponent<ByteTinted>();
  tweens().Fade(tinted, 0, 1).SetEase(Ease::Linear);
  Tick(2);
  // Cutting off the fraction instead of rounding could store 203 when the product comes out a hair
  // under 204.
  EXPECT_EQ(tinted->color.a, 204);  // 0.8 of 255
  Tick(8);
  EXPECT_EQ(tinted->color.a, 0);
  EXPECT_EQ(tinted->color.r, 255);
}

TEST_F(TweenTest, PauseAndPlayOnTheHandleHoldTheTweenWhereItIs) {
  Transform* ball = Make("Ball");
  Tween flight = tweens().LocalMoveX(ball, 10, 1).SetEase(Ease::Linear).OnComplete(Note("caught"));
  Tick(3);
  flight.Pause();
  Tick(5);
  EXPECT_NEAR(ball->localPosition.x, 3, kNear);
  EXPECT_TRUE(flight.IsActive());
  EXPECT_FALSE(flight.IsPlaying());
  flight.Play();
  // Three frames before the pause and six after it make nine of ten, so "caught" is still one
  // frame away.
  Tick(6);
  EXPECT_THAT(journal_, IsEmpty());
  Tick();
  EXPECT_THAT(journal_, ElementsAre("caught"));
}

TEST_F(TweenTest, TheGamePausePausesEveryPlayingTweenAndListsThePausedInOrder) {
  Transform* box = Make("Box");
  auto* image = GameObject::Create("Image", TransformKind::Rect)->AddComponent<Image>();
  Tween move = tweens().LocalMoveX(box, 10, 1);
  Tween already_paused = tweens().Fade(image, 0, 1);
  Tween sequence = tweens().Sequence().Append(tweens().Scale(box, 2, 1));
  Tween finished = tweens().LocalMoveX(Make("Done"), 1, 0.1f);
  already_paused.Pause();
  Tick();
  EXPECT_THAT(tweens().PausedTweens(), ElementsAre(already_paused));

  // The two are move and the sequence. A tween paused before is not counted again, finished is
  // over, and the scale inside the sequence does not count apart from it.
  EXPECT_EQ(tweens().PauseAll(), 2);
  EXPECT_FALSE(move.IsPlaying());
  EXPECT_FALSE(finished.IsActive());
  // Listed in the order they were made, not paused: already_paused was paused first and still
  // stands second.
  EXPECT_THAT(tweens().PausedTweens(), ElementsAre(move, already_paused, sequence));
  EXPECT_EQ(tweens().PauseAll(), 0);
  const float x = box->localPosition.x;
  Tick(3);
  EXPECT_EQ(box->localPosition.x, x);

  tweens().Play(move);
  tweens().Play(sequence);
  // An empty handle is ignored and leaves the paused list as it was.
  tweens().Play(Tween());
  EXPECT_TRUE(move.IsPlaying());
  EXPECT_THAT(tweens().PausedTweens(), ElementsAre(already_paused));
}

TEST_F(TweenTest, TweensOfATargetArePausedPlayedAndKilledTogether) {
  Transform* crab = Make("Crab");
  Transform* boat = Make("Boat");
  tweens().LocalMove(crab, {-4, -3, 0}, 2).OnComplete(Note("crab arrived"));
  tweens().Scale(crab, 2, 2).OnComplete(Note("crab grown"));
  tweens().LocalMoveX(boat, 10, 2).OnComplete(Note("boat arrived"));
  Tick(2);
  EXPECT_EQ(tweens().PauseTweensOf(crab), 2);
  const Vector3 crab_at = crab->localPosition;
  const float boat_x = boat->localPosition.x;
  Tick(2);
  EXPECT_EQ(crab->localPosition, crab_at);
  EXPECT_GT(boat->localPosition.x, boat_x);
  EXPECT_EQ(tweens().PlayTweensOf(crab), 2);
  Tick();
  EXPECT_NE(crab->localPosition, crab_at);

  // Killing calls no OnComplete: thirty frames later only the boat has written to the journal. A
  // second kill finds nothing and returns 0, as does one for a null target.
  EXPECT_EQ(tweens().KillTweensOf(crab), 2);
  const Vector3 stopped_at = crab->localPosition;
  Tick(30);
  EXPECT_EQ(crab->localPosition, stopped_at);
  EXPECT_THAT(journal_, ElementsAre("boat arrived"));
  EXPECT_EQ(tweens().KillTweensOf(crab), 0);
  EXPECT_EQ(tweens().KillTweensOf(nullptr), 0);
}

TEST_F(TweenTest, ADestroyedTargetDropsItsTweensWithoutCallingBack) {
  Transform* ball = Make("Ball");
  Transform* paused_ball = Make("PausedBall");
  auto* text = GameObject::Create("Text", TransformKind::Rect)->AddComponent<Text>();
  Tween flight =
      tweens().Jump(ball, {5, 0, 0}, 2, 1, 1).OnUpdate(Note("step")).OnComplete(Note("landed"));
  Tween paused = tweens().Move(paused_ball, {5, 0, 0}, 1).OnComplete(Note("paused landed"));
  Tween fade = tweens().Fade(text, 0, 1).OnComplete(Note("faded"));
  Tick(3);
  paused.Pause();
  Destroy(&ball->gameObject());
  Destroy(&paused_ball->gameObject());
  Destroy(text);
  Tick();  // destroyed at the end of this frame
  // Drops the "step" lines of the flight so far, so that the checks below see only what follows
  // the destruction.
  journal_.clear();
  // The manager drops a tween for a lost target in its next frame, so the handle is still active
  // at this point. The paused tween goes in that same frame, although it takes no steps.
  EXPECT_TRUE(flight.IsActive());
  Tick();
  EXPECT_FALSE(flight.IsActive());
  EXPECT_FALSE(paused.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_THAT(journal_, IsEmpty());
  // Play on the handle of a dropped tween must not bring it back.
  flight.Play();
  paused.Play();
  Tick(20);
  EXPECT_THAT(journal_, IsEmpty());
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheGameTimeStands) {
  Transform* panel = Make("Panel");
  Transform* ball = Make("Ball");
  tweens().Scale(panel, 0, 1).SetClock(TweenClock::Real).SetEase(Ease::Linear);
  tweens().LocalMoveX(ball, 10, 1).SetEase(Ease::Linear);
  // A scale of 0 stops game time only: the panel goes on shrinking by 0.1 a frame, from 1 to 0.6
  // in four frames.
  engine_.clock().set_time_scale(0);
  Tick(4);
  EXPECT_NEAR(panel->localScale.x, 0.6f, kNear);
  EXPECT_EQ(ball->localPosition.x, 0);
  // At half speed four frames are 0.2 s of game time, which takes the ball to 2, while the panel
  // has by then had 0.8 s of real time.
  engine_.clock().set_time_scale(0.5);
  Tick(4);
  EXPECT_NEAR(panel->localScale.x, 0.2f, kNear);
  EXPECT_NEAR(ball->localPosition.x, 2, kNear);
}

TEST_F(TweenTest, CallbacksCanStartAndKillTweensAndTheirFailuresAreLogged) {
  LogCapture log;
  Transform* boat = Make("Boat");
  // A boat that sails to and fro: each leg's completion starts the next one.
  int legs = 0;
  // Held in a named std::function and caught by reference so that the completion can call it
  // again. It has to stay in scope for as long as frames run.
  std::function<void()> sail = [&] {
    ++legs;
    tweens()
        .LocalMoveX(boat, legs % 2 ? 10 : 0, 1)
        .SetEase(Ease::Linear)
        .OnComplete(Callback<void()>::FromLambda([&] { sail(); }));
  };
  sail();
  // Killed by a callback that runs before its own in the same frame: it gets neither.
  Tween spoiled;
  // Made before spoiled, so its completion comes first in their shared frame. That is why spoiled
  // is declared empty, caught by reference and filled afterwards.
  tweens().LocalMoveX(Make("Killer"), 1, 1).OnComplete(Callback<void()>::FromLambda([&] {
    spoiled.Kill();
  }));
  int spoiled_steps = 0;
  spoiled = tweens()
                .LocalMoveX(Make("Late"), 1, 2)
                .OnUpdate(Callback<void()>::FromLambda([&] { ++spoiled_steps; }))
                .OnComplete(Note("spoiled"));
  tweens().LocalMoveX(Make("Failing"), 1, 0.5f).OnUpdate(Callback<void()>::FromLambda([] {
    throw std::runtime_error("step failed");
  }));
  Tick(10);
  EXPECT_EQ(legs, 2);
  EXPECT_NEAR(boat->localPosition.x, 10, kNear);
  Tick();  // the next leg began in the frame after the last one ended
  EXPECT_NEAR(boat->localPosition.x, 9, kNear);
  Tick(20);
  // Nine and not ten: in frame 10 the killer completes first, and spoiled takes no step.
  EXPECT_EQ(spoiled_steps, 9);
  EXPECT_FALSE(spoiled.IsActive());
  EXPECT_THAT(journal_, IsEmpty());
  // A throwing OnUpdate does not stop its tween: 0.5 s gives five steps, each with its own log
  // line.
  EXPECT_EQ(log.Count("step failed"), 5);
}

TEST_F(TweenTest, BadRequestsAreLoggedAndGiveInactiveTweens) {
  LogCapture log;
  EXPECT_FALSE(tweens().Move(nullptr, {}, 1).IsActive());
  EXPECT_FALSE(tweens().Jump(nullptr, {}, 1, 1, 1).IsActive());
  EXPECT_FALSE(tweens().Fade(static_cast<Image*>(nullptr), 0, 1).IsActive());
  EXPECT_TRUE(log.Contains("Tween: Move has no target"));
  EXPECT_TRUE(log.Contains("Tween: Jump has no target"));
  EXPECT_TRUE(log.Contains("Tween: Fade has no target"));

  Transform* box = Make("Box");
  // Even without a duration the tween waits for a frame; if it completed inside the call, the
  // OnComplete chained here would come too late to be heard.
  Tween instant = tweens().LocalMoveX(box, 5, -1).OnComplete(Note("at once"));
  EXPECT_TRUE(log.Contains("Tween: LocalMoveX has a negative duration, taken as none"));
  Tween no_jumps = tweens().Jump(Make("Hop"), {1, 0, 0}, 1, 0, 1);
  EXPECT_TRUE(log.Contains("Tween: Jump needs at least one jump, makes one"));
  Tick();
  EXPECT_EQ(box->localPosition.x, 5);
  EXPECT_THAT(journal_, ElementsAre("at once"));
  EXPECT_FALSE(instant.IsActive());
  EXPECT_TRUE(no_jumps.IsActive());
}

// Uses no fixture, because it has to end one engine and boot another while a handle lives on.
TEST(TweenHandleTest, AHandleFromAnEarlierEngineNamesNoTweenOfALaterOne) {
  Tween old_tween;
  {
    Engine engine;
    engine.scenes().Register("Test", 0, nullptr);
    engine.Boot("Test");
    old_tween = engine.tweens().LocalMoveX(&GameObject::Create("Box")->transform(), 1, 10);
    EXPECT_TRUE(old_tween.IsActive());
  }
  EXPECT_FALSE(old_tween.IsActive());
  old_tween.Pause();  // no engine: nothing to reach
  Engine engine;
  engine.scenes().Register("Test", 0, nullptr);
  engine.Boot("Test");
  Transform* box = &GameObject::Create("Box")->transform();
  // The first tween of this engine may well take the place old_tween had in the earlier one. The
  // old handle must still not match it, and killing through it must leave this tween running.
  Tween tween = engine.tweens().LocalMoveX(box, 10, 1);
  EXPECT_FALSE(old_tween.IsActive());
  old_tween.Kill();
  EXPECT_TRUE(tween.IsActive());
}

}  // namespace
}  // namespace engine::testing
