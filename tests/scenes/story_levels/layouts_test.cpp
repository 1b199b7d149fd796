/*
 * Checks that the level scenes load without a warning or an error, and that the layout checks turn
 * down bad data. The first test opens the scenes one after another in the same engine. The other
 * two pass a valid table and then several broken ones to CheckLiftRides and CheckCorridor, and
 * each refusal has to return false and log exactly one error with its reason.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/scene3_lift_layout.h"
#include "content/scene5_layout.h"
#include "engine/log.h"
#include "tests/scenes/story_levels/level_fixture.h"

namespace Bomsel::LevelTests {
namespace {

class LevelLayoutsTest : public LevelTest {};

TEST_F(LevelLayoutsTest, EveryLevelSceneIsBuiltWholeAndStartsWithoutAComplaint) {
  for (const char* scene : {"Scene3", "Scene4", "Scene4_End", "Scene3Lift", "Scene5"}) {
    SCOPED_TRACE(scene);
    // The log is shared by all the scenes, so it is emptied for each one; otherwise one scene's
    // complaint would fail those after it as well.
    log.Clear();
    Open(scene);
    Tick(5);
    // The text after the check is evaluated only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(log.Entries(engine::LogLevel::Warning).empty())
        << log.Entries(engine::LogLevel::Warning).front().message;
    EXPECT_TRUE(log.Entries(engine::LogLevel::Error).empty());
  }
}

TEST_F(LevelLayoutsTest, LiftRidesMustClimb) {
  using Ride = Scene3_LiftGame::Ride;
  EXPECT_TRUE(content::CheckLiftRides(Scene3_LiftGame::Rides()));
  EXPECT_TRUE(log.Entries(engine::LogLevel::Error).empty());
  // Each ride is measured against the floor where the one before it ended, and the first against
  // floor 1. So 1 fails at once, and 5 followed by 3 fails at the second ride. Floor 13 does
  // climb, but it has no button.
  const struct {
    std::vector<Ride> rides;
    const char* said;
  } broken[] = {
      {{{"Jiraffe_mama", 1, {}}}, "the target floor 1 of Jiraffe_mama is not above floor 1"},
      {{{"Jiraffe_mama", 5, {}}, {"Leo_grandpa", 3, {}}},
       "the target floor 3 of Leo_grandpa is not above floor 5"},
      {{{"Tamsi", 13, {}}}, "the target floor 13 of Tamsi has no button on the panel"},
  };
  for (const auto& c : broken) {
    log.Clear();
    EXPECT_FALSE(content::CheckLiftRides(c.rides));
    // The count is asserted before the first entry is read, and it also shows that the check stops
    // at one reason.
    ASSERT_EQ(log.Entries(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(log.Entries(engine::LogLevel::Error)[0].message,
              std::string("Scene3Lift: not built, ") + c.said);
  }
}

TEST_F(LevelLayoutsTest, TheCorridorNeedsFiveGuestsOneFamilyDoorAndSixThings) {
  using T = DoorType;
  // The name counts the guests alone: four guest doors and the family's make five entries.
  const std::vector<T> four = {T::nosorog, T::giraffe, T::lenivec, T::bizon, T::bomsel};
  const std::vector<T> five = {T::nosorog, T::giraffe, T::lenivec, T::bizon, T::cat, T::bomsel};
  const std::vector<T> two_family = {T::nosorog, T::giraffe, T::lenivec, T::bizon,
                                     T::cat,     T::bomsel,  T::bomsel};
  const std::vector<T> no_family = {T::nosorog, T::giraffe, T::lenivec, T::bizon, T::cat};
  // Five guests with six things is the smallest set that passes for 5 stops. There is one thing
  // more than stops because the last is not given out as a wish.
  EXPECT_TRUE(content::CheckCorridor(five, 6, 5));
  // Each row breaks a single rule and keeps the others, so the message can't depend on which rule
  // is tested first. For example, two_family has five guests and six things, and only its second
  // family door is wrong.
  const struct {
    const std::vector<T>* doors;
    size_t things;
    const char* said;
  } broken[] = {
      {&four, 6, "fewer than 5 guest doors"},
      {&two_family, 6, "the family's door is not there exactly once"},
      {&no_family, 6, "the family's door is not there exactly once"},
      {&five, 5, "fewer than 6 things to wish for"},
  };
  for (const auto& c : broken) {
    log.Clear();
    EXPECT_FALSE(content::CheckCorridor(*c.doors, c.things, 5));
    ASSERT_EQ(log.Entries(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(log.Entries(engine::LogLevel::Error)[0].message,
              std::string("Scene5: not built, ") + c.said);
  }
}

}  // namespace
}  // namespace Bomsel::LevelTests
