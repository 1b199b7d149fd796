/*
 * Checks sequences: tweens, intervals and callbacks laid on one timeline and driven through a
 * single handle. The cases build a timeline with Append, Join and Insert before its first frame,
 * then step it with Tick and compare transforms and the journal at chosen times. They also cover
 * restarting and yoyo loops, a child whose target is destroyed, and the requests a sequence
 * refuses with a log line. A child belongs to its sequence once added, so pausing and killing go
 * through the sequence.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/tween.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "tests/engine/animation/tween_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

constexpr float kNear = 1e-4f;

TEST_F(TweenTest, ASequencePlaysItsTimelineAndCallsBackInOrder) {
  Transform* a = Make("A");
  Tween sequence = tweens().Sequence();
  // The x move fills 0 to 0.5 and the interval reaches to 0.7. InsertCallback takes a time on the
  // timeline and does not push its end back. Join starts the growth together with the tween
  // appended just before it, at 0.7, so it is over at 1.0, ahead of the move.
  sequence.AppendCallback(Note("start"))
      .Append(tweens().LocalMoveX(a, 10, 0.5f).SetEase(Ease::Linear).OnComplete(Note("x done")))
      .AppendInterval(0.2f)
      .InsertCallback(0.3f, Note("at 0.3"))
      .Append(tweens().LocalMove(a, {10, 5, 0}, 0.5f).SetEase(Ease::Linear))  // 0.7 to 1.2
      .Join(tweens().Scale(a, 2, 0.3f).SetEase(Ease::Linear).OnComplete(Note("grown")))
      .AppendCallback(Note("end"))
      .OnComplete(Note("sequence done"));

  Tick();
  EXPECT_THAT(journal_, ElementsAre("start"));
  EXPECT_NEAR(a->localPosition.x, 2, kNear);
  Tick(2);
  EXPECT_THAT(journal_, ElementsAre("start", "at 0.3"));
  Tick(2);
  EXPECT_THAT(journal_, ElementsAre("start", "at 0.3", "x done"));
  Tick(3);  // 0.8 s: the second move began where the first one left the box
  // A start taken when the second move was made would give x = 2 here, a fifth of the way from 0
  // to 10.
  EXPECT_NEAR(a->localPosition.x, 10, kNear);
  EXPECT_NEAR(a->localPosition.y, 1, kNear);
  EXPECT_NEAR(a->localScale.x, 4.0f / 3, kNear);
  Tick(3);
  EXPECT_THAT(journal_, ElementsAre("start", "at 0.3", "x done", "grown"));
  Tick();
  EXPECT_NEAR(a->localPosition.y, 5, kNear);
  EXPECT_THAT(journal_, ElementsAre("start", "at 0.3", "x done", "grown", "end", "sequence done"));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, InsertedTweensAndTheirOwnDelaysSitOnTheTimeline) {
  Transform* early = Make("Early");
  Transform* late = Make("Late");
  Tween sequence = tweens().Sequence();
  sequence.Append(tweens().LocalMoveX(early, 10, 1).SetEase(Ease::Linear))
      .Insert(0.5f, tweens().LocalMoveX(late, 3, 0.3f).SetEase(Ease::Linear).SetDelay(0.2f))
      .OnComplete(Note("done"));
  Tick(7);
  EXPECT_NEAR(early->localPosition.x, 7, kNear);
  // The insert time and the tween's own delay add up: 0.5 + 0.2 = 0.7, so it is only now about to
  // move. At 0.9 it has run 0.2 of its 0.3 s, two thirds of the way to 3.
  EXPECT_EQ(late->localPosition.x, 0);
  Tick(2);
  EXPECT_NEAR(late->localPosition.x, 2, kNear);
  Tick();
  EXPECT_NEAR(late->localPosition.x, 3, kNear);
  EXPECT_THAT(journal_, ElementsAre("done"));
}

// The ball's spin: four turns of 3 s, each the shortest way, looping for ever from the start.
TEST_F(TweenTest, ARestartingSequencePutsItsTweensBackAndPlaysThemAgain) {
  Transform* ball = Make("Ball");
  ball->localEulerAngles.z = 30;
  Tween spin = tweens().Sequence();
  // The ends are 120, 210, 300 and 380, so the last turn is 80 degrees, and the loop stops ten
  // degrees short of a full circle.
  for (float turn : {90.0f, 180.0f, 270.0f, 350.0f})
    spin.Append(tweens().LocalRotate(ball, {0, 0, 30 + turn}, 3));
  spin.SetLoops(-1).OnComplete(Note("never"));
  Tick(30);
  EXPECT_NEAR(ball->localEulerAngles.z, 120, kNear);
  Tick(15);  // half of the second turn, OutQuad
  EXPECT_NEAR(ball->localEulerAngles.z, 187.5f, kNear);
  Tick(74);
  // At 11.9 s, 0.1 s before the end, OutQuad still lacks the square of 0.1 / 3 of the last turn's
  // 80 degrees.
  EXPECT_NEAR(ball->localEulerAngles.z, 380 - 80 * (0.1f / 3) * (0.1f / 3), 1e-3);
  Tick();  // 12 s: the second loop starts from the first turn's start
  EXPECT_NEAR(ball->localEulerAngles.z, 30, kNear);
  Tick(30);
  EXPECT_NEAR(ball->localEulerAngles.z, 120, kNear);
  spin.Kill();
  Tick(5);
  EXPECT_NEAR(ball->localEulerAngles.z, 120, kNear);
  EXPECT_FALSE(spin.IsActive());
  EXPECT_TRUE(journal_.empty());
}

TEST_F(TweenTest, AYoyoSequencePlaysItsTweensBackInReverseOrder) {
  Transform* a = Make("A");
  Tween sequence = tweens().Sequence();
  sequence.Append(tweens().LocalMoveX(a, 10, 1).SetEase(Ease::Linear))
      .Append(tweens().LocalMove(a, {10, 10, 0}, 1).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo);
  struct Step {
    int frames;
    float x, y;
  };
  // The checks fall at 1.5, 2.5, 3.5 and 4 s. The second loop runs the timeline backwards, so 2.5
  // s shows the place of 1.5 s and 3.5 s that of 0.5 s: the second move is undone before the
  // first.
  const Step steps[] = {{15, 10, 5}, {10, 10, 5}, {10, 5, 0}, {5, 0, 0}};
  for (const Step& step : steps) {
    Tick(step.frames);
    EXPECT_NEAR(a->localPosition.x, step.x, kNear);
    EXPECT_NEAR(a->localPosition.y, step.y, kNear);
  }
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, ASequenceGoesOnWhenTheTargetOfOneOfItsTweensIsDestroyed) {
  Transform* a = Make("A");
  Transform* b = Make("B");
  Tween first = tweens().LocalMoveX(a, 10, 0.5f);
  Tween sequence = tweens().Sequence();
  sequence.Append(first).Append(tweens().LocalMoveX(b, 10, 0.5f)).OnComplete(Note("done"));
  Tick(2);
  // The first move loses its target partway, while the move of b has yet to begin.
  Destroy(&a->gameObject());
  Tick(2);
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(sequence.IsActive());
  Tick(6);
  EXPECT_NEAR(b->localPosition.x, 10, kNear);
  EXPECT_THAT(journal_, ElementsAre("done"));
}

TEST_F(TweenTest, ASequenceIsPausedAndKilledThroughItsOwnHandle) {
  Transform* a = Make("A");
  Tween child = tweens().LocalMoveX(a, 10, 1).SetEase(Ease::Linear);
  Tween sequence = tweens().Sequence().Append(child);
  Tick(2);
  child.Pause();  // belongs to the sequence
  Tick();
  EXPECT_NEAR(a->localPosition.x, 3, kNear);
  sequence.Pause();
  Tick(3);
  EXPECT_NEAR(a->localPosition.x, 3, kNear);
  sequence.Play();
  Tick();
  EXPECT_NEAR(a->localPosition.x, 4, kNear);
  sequence.Kill();
  EXPECT_FALSE(child.IsActive());
  Tick(10);
  EXPECT_NEAR(a->localPosition.x, 4, kNear);
}

TEST_F(TweenTest, ASequenceTakesOnlyFreshTweensAndOnlyBeforeItBegins) {
  LogCapture log;
  Transform* a = Make("A");
  Tween running = tweens().LocalMoveX(a, 1, 1);
  Tick();
  Tween sequence = tweens().Sequence();
  sequence.Append(running);
  EXPECT_EQ(log.Count("Tween: only a tween that has not begun and is in no sequence joins"), 1);
  Tween child = tweens().LocalMoveX(a, 2, 1).SetLoops(-1);
  sequence.Append(child);
  EXPECT_TRUE(log.Contains("Tween: an endless tween plays once in a sequence"));
  // Refused because child already belongs to a sequence, which brings the count to 2.
  tweens().Sequence().Append(child);
  EXPECT_EQ(log.Count("Tween: only a tween that has not begun and is in no sequence joins"), 2);
  child.SetDelay(1);
  EXPECT_TRUE(log.Contains("Tween: SetDelay on a tween in a sequence is ignored"));
  running.Append(tweens().Scale(a, 2, 1));
  EXPECT_TRUE(log.Contains("Tween: Append needs a live sequence"));
  Tick();
  sequence.AppendInterval(1);
  EXPECT_TRUE(log.Contains("Tween: AppendInterval on a sequence that has begun is ignored"));
  // Ten frames since the sequence began. Had the refused tween or the late interval got in, it
  // would need at least 2 s and still be active.
  Tick(9);
  EXPECT_FALSE(sequence.IsActive());  // one loop of the child: 1 s
}

}  // namespace
}  // namespace engine::testing
