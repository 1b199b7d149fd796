// Tricks and points in the air: what a swipe earns while a trick plays or not, the arrow that
// follows a matched trick, taps on characters, the helper trick of the younger children, and the
// points each visit gives the tricks.
#include <gtest/gtest.h>

#include <set>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/io/preferences.h"
#include "scenes/scene10/scene10_text.h"
#include "tests/scenes/scene10/scene10_fixture.h"

namespace Bomsel::Scene10Tests {
namespace {

class TricksTest : public Scene10Test {
 protected:
  // The first jumper in the air, swipes on, with the arrow it was given.
  void TakeOff() {
    PressPlay();
    TickUntil([&] { return In(Scene10_GameType::up); });
    jumper_ = level_->currentCharacter.get();
  }
  // A swipe in the arrow's direction, and one in another.
  SwipeDirection Other() const {
    return level_->targetSwipeDirection == SwipeDirection::left ? SwipeDirection::right
                                                                : SwipeDirection::left;
  }
  const std::string& JumperState() const { return jumper_->animPlayer->currentStateName(); }
  int Flying() const { return static_cast<int>(engine::FindObjectsOfType<Scene10_Text>().size()); }

  PlayerController* jumper_ = nullptr;
};

TEST_F(TricksTest, EveryTrickGetsAWholeNumberOfPointsFromTenToNineteenEachVisit) {
  std::set<float> first;
  for (const TrickDescription& trick : level_->list_Tricks) {
    EXPECT_GE(trick.trickPoints, 10);
    EXPECT_LE(trick.trickPoints, 19);
    EXPECT_EQ(trick.trickPoints, static_cast<int>(trick.trickPoints));
    first.insert(trick.trickPoints);
  }
  std::vector<float> before;
  for (const TrickDescription& trick : level_->list_Tricks)
    before.push_back(trick.trickPoints);
  engine().scenes().LoadNow("Scene10");
  Tick();
  std::vector<float> again;
  for (const TrickDescription& trick : engine::FindObjectOfType<Scene10>()->list_Tricks)
    again.push_back(trick.trickPoints);
  EXPECT_NE(before, again);
}

TEST_F(TricksTest, AMatchingSwipeEarnsTheTricksPointsOnlyWhileNoTrickPlays) {
  TakeOff();
  const SwipeDirection arrow = level_->targetSwipeDirection;
  ASSERT_NE(arrow, SwipeDirection::none);
  level_->DoTrick(arrow);
  ASSERT_NE(level_->currentTrick, Scene10::kNoTrick);
  const TrickDescription& trick = level_->list_Tricks[level_->currentTrick];
  EXPECT_EQ(jumper_->points, trick.trickPoints);
  EXPECT_TRUE(level_->isCorrectSwipe);
  EXPECT_EQ(jumper_->animPlayer->GetInteger("Kulbits"), trick.id);
  EXPECT_EQ(level_->TextPoints->gameObject().GetComponent<engine::Animator>()->currentStateName(),
            "TextBloom");
  // The same swipe again while the trick plays: counted, nothing more.
  level_->DoTrick(arrow);
  EXPECT_EQ(level_->trickCounter, 2);
  EXPECT_EQ(jumper_->points, trick.trickPoints);
  Tick();
  EXPECT_EQ(Flying(), 1);
  EXPECT_EQ(JumperState(), trick.trickName);
}

TEST_F(TricksTest, AnotherDirectionPlaysATrickForNothingAndTheArrowStays) {
  TakeOff();
  const SwipeDirection arrow = level_->targetSwipeDirection;
  level_->DoTrick(Other());
  EXPECT_NE(level_->currentTrick, Scene10::kNoTrick);
  EXPECT_EQ(jumper_->points, 0);
  EXPECT_FALSE(level_->isCorrectSwipe);
  const std::string trick = level_->list_Tricks[level_->currentTrick].trickName;
  TickUntil([&] { return JumperState() == trick; });
  TickUntil([&] { return level_->currentTrick == Scene10::kNoTrick; });
  EXPECT_EQ(level_->targetSwipeDirection, arrow);
  EXPECT_EQ(jumper_->animPlayer->GetInteger("Kulbits"), -1);
}

TEST_F(TricksTest, AfterAMatchedTrickTheNextArrowComesInTheFrameItsStateIsSeenToEnd) {
  TakeOff();
  level_->DoTrick(level_->targetSwipeDirection);
  const std::string trick = level_->list_Tricks[level_->currentTrick].trickName;
  TickUntil([&] { return JumperState() == trick; });
  TickUntil([&] { return JumperState() != trick; });
  // The animator left the trick in this frame's animation phase; the watch runs in the next
  // frame's update, before which nothing has changed.
  EXPECT_TRUE(level_->isCorrectSwipe);
  EXPECT_NE(level_->currentTrick, Scene10::kNoTrick);
  Tick();
  EXPECT_FALSE(level_->isCorrectSwipe);
  EXPECT_EQ(level_->currentTrick, Scene10::kNoTrick);
  EXPECT_NE(level_->animTaskRaw->currentStateName(), "TaskRaw");
}

TEST_F(TricksTest, ATapOnACharacterPlaysATrickAndATapElsewhereNothing) {
  TakeOff();
  Tick(2);
  const engine::Camera* camera = engine::Camera::main();
  engine().input().Tap({100, 100});  // the sky
  Tick(3);
  EXPECT_EQ(level_->trickCounter, 0);
  const engine::Vector3 at = camera->WorldToScreenPoint(jumper_->transform().position());
  engine().input().Tap({at.x, at.y});
  Tick(3);
  EXPECT_EQ(level_->trickCounter, 1);
  EXPECT_TRUE(log.Contains(level_->list_Tricks[4].trickName));
}

TEST_F(TricksTest, TheYoungerChildrensHelperSwipesRightThreeSecondsAfterTheTakeOff) {
  for (int hard : {0, 1}) {
    SCOPED_TRACE(hard);
    TearDown();
    SetUp();
    engine::Preferences::Current().SetInt("controlIsHard", hard);
    TakeOff();
    Tick(29);
    EXPECT_EQ(level_->trickCounter, 0);
    Tick(1);
    EXPECT_EQ(level_->trickCounter, hard);
  }
}

}  // namespace
}  // namespace Bomsel::Scene10Tests
