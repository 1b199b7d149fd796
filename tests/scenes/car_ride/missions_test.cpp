// The drive's missions: the lane choices, the oncoming, slow and smoking cars with their checks
// and misses, the slow car's lane change after the horn, and the rain.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/scenes/car_ride/drive_fixture.h"

namespace Bomsel::CarRideTests {
namespace {

using MissionsTest = DriveTest;

TEST_F(MissionsTest, AnOncomingCarNeverStartsInTheFamilysLaneAndAConflictIsRetried) {
  // The outcome differs from call to call, so the attempts are sorted by what happened and the end
  // of the test asks for at least one of each kind.
  int started = 0, retried = 0;
  for (int attempt = 0; attempt < 30; ++attempt) {
    second_->pos_coints = Lane::top;  // leaves only the down lane free
    second_->f_checkAwAy();
    // miss1 tells the two outcomes apart: set when a car was started, clear when the lane drawn
    // was in conflict and a retry was scheduled.
    if (second_->miss1) {
      ++started;
      EXPECT_EQ(second_->pos_Mission_car, Lane::down);
      // The value counts lost stars up to 3, so starting at 3 means that there is none left to
      // show or lose.
      EXPECT_EQ(ride_->chekWayMiss1, 3) << "out of the family's lane: its stars hidden";
      EXPECT_EQ(second_->aud_mis1->clip()->name(), "langEn-t12") << "the next start's line";
      // Ending the drive is the way back to a state without a mission. GameFinish has to be
      // cleared afterwards, or the next attempt would meet a drive that is over.
      second_->f_endOfGame();
      ride_->GameFinish = false;
    } else {
      ++retried;
      EXPECT_EQ(second_->pos_Mission_car, Lane::notUse);
      EXPECT_TRUE(second_->IsInvoking("f_checkAwAy"));
      // No time passes in this loop, so a retry left pending would make the next attempt's
      // IsInvoking true on its own.
      second_->CancelInvoke("f_checkAwAy");
    }
  }
  EXPECT_GT(started, 0);
  EXPECT_GT(retried, 0);
}

TEST_F(MissionsTest, TheLaneChoiceRetriesEndWithTheDrive) {
  second_->pos_coints = Lane::top;
  // Repeats until a conflict leaves a retry pending. An attempt that starts a car instead is ended
  // and undone.
  while (!second_->IsInvoking("f_checkAwAy")) {
    second_->f_checkAwAy();
    if (second_->miss1) {
      second_->f_endOfGame();
      ride_->GameFinish = false;
    }
  }
  ride_->GameFinish = true;
  // Three seconds for the pending retry to come due. It must neither start a car nor schedule
  // itself again.
  Tick(30);
  EXPECT_FALSE(second_->IsInvoking("f_checkAwAy"));
  EXPECT_FALSE(second_->miss1);
  EXPECT_EQ(second_->pos_Mission_car, Lane::notUse);
}

TEST_F(MissionsTest, AnOncomingCarDrivesOutParksAndCallsTheSchedulerAgain) {
  StartOncomingCar(Lane::top);
  EXPECT_TRUE(second_->miss1);
  // The mission lets go of the car when it ends, but the object lives on at its parking place, so
  // a plain pointer is kept to look at it there.
  engine::GameObject* car = second_->ob_carToMission.get();
  // Its first step runs at the start: 0.3 units from point 0 already.
  EXPECT_NEAR(car->transform().position().x, Point(Lane::top, 0).x + 0.3f, 1e-4);
  EXPECT_EQ(car->transform().position().y, Point(Lane::top, 0).y);
  // 28 units at 3 a second.
  Tick(93);
  EXPECT_EQ(car->transform().position(), Point(Lane::top, 2));
  EXPECT_TRUE(second_->miss1) << "arrival counts from the next step";
  Tick();
  EXPECT_FALSE(second_->miss1);
  EXPECT_EQ(car->transform().position(), (engine::Vector3{-30, -10, 10}));
  EXPECT_EQ(second_->pos_Mission_car, Lane::notUse);
  // -1 is the value at rest, with no mission running; 0 would mean one that has lost no star yet.
  EXPECT_EQ(ride_->chekWayMiss1, -1);
  EXPECT_FALSE(second_->ob_carToMission);
  // The end of a mission is what schedules the next one; without this call the drive would go on
  // with no further missions from here.
  EXPECT_TRUE(game_->IsInvoking("f_game"));
}

TEST_F(MissionsTest, AnOncomingCarApproachesWhenTheFamilySteersIntoItsLaneAndChecksEvery3s) {
  StartOncomingCar(Lane::top);
  engine::GameObject* car = second_->ob_carToMission.get();
  // The step at the start and these 50 make 15.3 units, from x -14 to 1.3.
  Tick(50);                 // at x 1.3, between its point 1 (-1) and the family (4)
  ride_->chekWayMiss1 = 0;  // as if it had come with its stars
  PutFamily(Lane::top);
  // Back to point 1 at 2 units a second (2.3 units), a signal on arrival, a check 3 s later.
  Tick(11);
  EXPECT_GT(car->transform().position().x, Point(Lane::top, 1).x);
  Tick(2);
  EXPECT_EQ(car->transform().position(), Point(Lane::top, 1));
  EXPECT_EQ(StateOf(car), "signal");
  Tick(29);
  EXPECT_EQ(ride_->chekWayMiss1, 0);
  Tick();
  EXPECT_EQ(ride_->chekWayMiss1, 1) << "a miss: the family is still in its lane";
  EXPECT_EQ(StarSounds(), 1);
  // The line is drawn from three. MatchesRegex has to match the whole name, so t1 and t10 are told
  // apart.
  EXPECT_THAT(second_->aud_mis1->clip()->name(), testing::MatchesRegex("langEn-t(10|0|1)"));
  Tick(30);
  EXPECT_EQ(ride_->chekWayMiss1, 2);
  EXPECT_EQ(StarSounds(), 2);
  Tick(30);
  EXPECT_EQ(ride_->chekWayMiss1, 3);
  EXPECT_EQ(StarSounds(), 2) << "the third star goes without a sound";
  // Even with all stars lost the mission goes on. It ends well at the next check, which finds the
  // family out of the lane.
  PutFamily(Lane::center);
  Tick(30);
  EXPECT_TRUE(ride_->missComplet1);
  Tick(5);
  EXPECT_GT(car->transform().position().x, Point(Lane::top, 1).x) << "driving out";
}

TEST_F(MissionsTest, ASlowCarInTheFamilysLaneLosesItsFirstStarAtTheFirstFailedCheck) {
  StartSlowCar(Lane::center);
  // Started in the family's lane, the car begins with its stars at 0 misses; started elsewhere it
  // would begin at 3.
  EXPECT_EQ(ride_->chekWayMiss2, 0);
  EXPECT_TRUE(second_->miss2);
  engine::GameObject* car = second_->ob_carToMission2.get();
  // From point 2 (x 14) to point 3 (x 1) at 2 units a second, then a 3-s check.
  Tick(64);
  EXPECT_GT(car->transform().position().x, Point(Lane::center, 3).x);
  Tick();
  EXPECT_EQ(car->transform().position(), Point(Lane::center, 3));
  Tick(29);
  EXPECT_EQ(ride_->chekWayMiss2, 0);
  Tick(2);
  EXPECT_EQ(ride_->chekWayMiss2, 1);
  EXPECT_EQ(StarSounds(), 1);
  EXPECT_THAT(second_->aud_mis1->clip()->name(), testing::MatchesRegex("langEn-t(2|9)"));
  // Leaving the lane between two checks counts at the next one, so this mission costs one star and
  // no more.
  PutFamily(Lane::top);
  Tick(30);
  EXPECT_TRUE(ride_->missComplet2) << "the family left its lane";
  // Drives on to point 0 and parks.
  Tick(60);
  EXPECT_FALSE(second_->miss2);
  EXPECT_EQ(second_->pos_Mission_car2, Lane::notUse);
}

TEST_F(MissionsTest, AfterTheHornTheSlowCarMovesToTheFirstFreeLaneAndThatIsASuccess) {
  // The family holds the center and the top lane is tried first; down is chosen when top is marked
  // as used.
  const struct {
    bool top_occupied;
    Lane expected;
  } cases[] = {{false, Lane::top}, {true, Lane::down}};
  for (const auto& c : cases) {
    second_->b_street1Use = c.top_occupied;
    StartSlowCar(Lane::center);
    engine::GameObject* car = second_->ob_carToMission2.get();
    Tick(66);
    panel_->b_bt_purple = true;  // sounded within the last 5 s
    Tick(30);
    // The slow car's new lane is recorded as soon as its change begins, unlike the family's, which
    // is recorded on arrival. Success waits for the arrival too.
    EXPECT_EQ(second_->pos_Mission_car2, c.expected);
    EXPECT_TRUE(second_->b_carChengeStreet);
    EXPECT_FALSE(ride_->missComplet2);
    Tick(10);
    EXPECT_EQ(car->transform().position().y, Point(c.expected, 3).y);
    EXPECT_FALSE(second_->b_carChengeStreet);
    EXPECT_TRUE(ride_->missComplet2);
    EXPECT_EQ(ride_->chekWayMiss2, 0) << "no miss";
    panel_->b_bt_purple = false;
    // Ending the drive clears the mission. The result and the three lane flags are put back by
    // hand, so the next case starts with free lanes.
    second_->f_endOfGame();
    ride_->GameFinish = false;
    ride_->missComplet2 = false;
    second_->b_street1Use = second_->b_street2Use = second_->b_street3Use = false;
  }
}

TEST_F(MissionsTest, AHornWithNoFreeLaneSendsTheSlowCarOnItsWay) {
  // The flags of the top and the down lane. With the family in the center, the slow car has
  // nowhere to go.
  second_->b_street1Use = second_->b_street3Use = true;
  StartSlowCar(Lane::center);
  engine::GameObject* car = second_->ob_carToMission2.get();
  Tick(66);
  panel_->b_bt_purple = true;
  Tick(30);
  EXPECT_EQ(second_->pos_Mission_car2, Lane::center);
  EXPECT_FALSE(second_->b_carChengeStreet);
  const float x = car->transform().position().x;
  Tick(10);
  EXPECT_LT(car->transform().position().x, x) << "driving out towards point 0";
  Tick(60);
  EXPECT_FALSE(second_->miss2) << "parked: the mission is over";
  // The car leaves and the mission ends, but without a lane change it is not counted as a success.
  EXPECT_FALSE(ride_->missComplet2);
}

TEST_F(MissionsTest, ASlowCarStartedOutOfTheFamilysLaneHidesItsStarsAndDrivesOn) {
  StartSlowCar(Lane::down);
  EXPECT_EQ(ride_->chekWayMiss2, 3);
  // 95 frames suffice for the 28 units from point 2 to point 0 at 0.3 a frame. An approach at 0.2
  // with a stop at point 3 would take longer.
  Tick(95);
  EXPECT_FALSE(second_->miss2);
  EXPECT_FALSE(ride_->missComplet2);
}

TEST_F(MissionsTest, TheSmokingCarCostsItsFirstStarAtItsSecondFailedCheck) {
  StartSlowCar(Lane::center, /*smoking=*/true);
  EXPECT_TRUE(second_->miss4);
  EXPECT_TRUE(ride_->smoked);
  // Counting from -1 is what makes the first failed check free: it leads to 0, and the second to
  // 1, the first lost star.
  EXPECT_EQ(ride_->chekWayMiss4, -1);
  Tick(65);  // at point 3, then a check every 2 s
  Tick(20);
  EXPECT_EQ(ride_->chekWayMiss4, 0);
  EXPECT_EQ(StarSounds(), 0);
  Tick(20);
  EXPECT_EQ(ride_->chekWayMiss4, 1);
  EXPECT_EQ(StarSounds(), 1);
  panel_->windowOpen = true;
  Tick(20);
  EXPECT_TRUE(ride_->missComplet4) << "the window raised while in its lane";
  EXPECT_EQ(ride_->chekWayMiss4, 1);
  // Cleared by hand, so that the next success can be seen to come from leaving the lane.
  ride_->missComplet4 = false;
  PutFamily(Lane::down);
  Tick(20);
  // The two ways to succeed leave different values: raising the window keeps the count as it was,
  // leaving the lane sets 4.
  EXPECT_EQ(ride_->chekWayMiss4, 4);
  EXPECT_TRUE(ride_->missComplet4);
  // 15 units at 0.3 a frame are 50 steps, and one more frame is for parking.
  Tick(51);  // 15 units at 3 a second, then parked
  EXPECT_FALSE(second_->miss4);
  EXPECT_FALSE(ride_->smoked);
  EXPECT_TRUE(game_->IsInvoking("f_game"));
}

TEST_F(MissionsTest, TheSlowAndTheSmokingCarShareTheirSlotAndDrawTheOtherMissionsCarNever) {
  StartOncomingCar(Lane::top);
  const engine::GameObject* oncoming = second_->ob_carToMission.get();
  second_->f_checkAwAy2();  // the slot for the second car is free
  second_->f_checkAwAy4();
  // Either call may also end in a conflict, so the test does not ask for a start; it rules out
  // that both missions hold the shared slot.
  EXPECT_FALSE(second_->miss2 && second_->miss4);
  if (second_->ob_carToMission2) {
    // Should a second car have started, it has to be a different object from the one already on
    // the road.
    EXPECT_NE(second_->ob_carToMission2.get(), oncoming);
  }
}

TEST_F(MissionsTest, RaisingTheRoofEndsTheRain5sAfterTheNextCheck) {
  second_->f_rainOn();
  EXPECT_TRUE(second_->miss3);
  EXPECT_TRUE(second_->ob_rain->activeSelf());
  EXPECT_EQ(second_->ob_rain->GetComponent<engine::Animator>()->currentStateName(), "rain");
  EXPECT_EQ(second_->aud_rain1->clip()->name(), "langEn-t3");
  EXPECT_TRUE(second_->aud_rain->isPlaying());
  Tick(30);
  EXPECT_EQ(ride_->chekWayMiss3, 0) << "-1, then one miss at 3 s";
  Tick(10);
  panel_->roofOpen = true;  // at 4 s: the check at 6 s finds it
  Tick(20);
  EXPECT_TRUE(second_->miss3);
  // The frames so far add up to 60, or 6 s, when the check finds the roof up. Another 49 reach
  // 10.9 s, and the next frame completes the 5 s.
  Tick(49);
  EXPECT_TRUE(second_->miss3);
  Tick();
  EXPECT_FALSE(second_->miss3) << "11 s after the start";
  EXPECT_TRUE(ride_->missComplet3);
  EXPECT_FALSE(second_->ob_rain->activeSelf());
  EXPECT_FALSE(second_->aud_rain->isPlaying());
  EXPECT_TRUE(game_->IsInvoking("f_game"));
}

}  // namespace
}  // namespace Bomsel::CarRideTests
