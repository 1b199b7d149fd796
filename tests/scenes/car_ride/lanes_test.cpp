// The family's car on the road: steering, lane changes, the pull-back from an occupied lane, and
// the two ends of the drive.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "tests/scenes/car_ride/drive_fixture.h"

namespace Bomsel::CarRideTests {
namespace {

using LanesTest = DriveTest;

TEST_F(LanesTest, TheDriveMarksItselfStartedAndBeginsInTheCenter) {
  // The first page reads this flag when it starts: it hides Play and lets the car arrive instead
  // of playing the intro.
  EXPECT_TRUE(global_->endGame);
  EXPECT_EQ(second_->pos_Blue_car, Lane::center);
  EXPECT_EQ(second_->ml_missionOneCars.size(), 50u);
}

TEST_F(LanesTest, SteeringMovesOneLaneAndDoesNothingAtTheEdges) {
  // Left goes one lane up and right one lane down. At the edge the lane stays and the wheel does
  // not turn, hence "idle" for left from top and for right from down.
  const struct {
    Lane from;
    bool left;
    Lane to;
    const char* wheel;
  } cases[] = {{Lane::center, true, Lane::top, "ruderLeft"},
               {Lane::down, true, Lane::center, "ruderLeft"},
               {Lane::top, true, Lane::top, "idle"},
               {Lane::center, false, Lane::down, "ruderRight"},
               {Lane::top, false, Lane::center, "ruderRight"},
               {Lane::down, false, Lane::down, "idle"}};
  for (const auto& c : cases) {
    PutFamily(c.from);
    // Ten quiet frames before the tap, so the wheel's state read below belongs to this case and
    // not to the one before.
    Tick(10);
    if (c.left)
      second_->f_left();
    else
      second_->f_right();
    // Read with no frame in between: the wheel turns within the call itself, while the lane
    // follows later.
    EXPECT_EQ(second_->animRuder->currentStateName(), c.wheel);
    // Two seconds, well over the 1.2 s that a change between neighbouring lanes takes.
    Tick(20);
    EXPECT_EQ(second_->pos_Blue_car, c.to);
    EXPECT_FALSE(second_->b_carMoov);
    EXPECT_EQ(CarAt().z, c_Second::LaneDepth(c.to));
  }
}

TEST_F(LanesTest, ALaneChangeTakesItsTimeAtTwoUnitsASecond) {
  // From (4, 0, 0) to (4, 1.3, 2) is the root of 1.69 + 4, about 2.39. At 0.2 units a frame that
  // needs twelve frames.
  second_->f_left();  // 2.39 units to the top marker
  EXPECT_TRUE(second_->b_carMoov);
  Tick(11);
  EXPECT_EQ(second_->pos_Blue_car, Lane::center) << "the lane changes only on arrival";
  Tick();
  EXPECT_EQ(second_->pos_Blue_car, Lane::top);
  // Twelve steps could cover 2.4 units, yet the car stands exactly on the marker: the last step is
  // cut short instead of passing it.
  EXPECT_EQ(CarAt(), (engine::Vector3{4, 1.3f, 2}));
}

TEST_F(LanesTest, ANewTapStopsTheRunningLaneChangeSoOppositeTapsNeverFight) {
  second_->f_left();
  // Three frames are too few to arrive, so the car is between two lanes when the opposite tap
  // comes.
  Tick(3);
  second_->f_right();  // from the lane recorded: center, so down
  Tick(30);
  EXPECT_EQ(second_->pos_Blue_car, Lane::down);
  EXPECT_EQ(CarAt(), (engine::Vector3{4, -1.3f, -2}));
  EXPECT_FALSE(second_->b_carMoov);
}

TEST_F(LanesTest, SteeringIntoAnOccupiedLaneIsPulledBackAndFrightensTheCarsInTheWay) {
  StartOncomingCar(Lane::top);
  // The flag for the top lane, set by hand; the slow car's tests in the missions use the same one
  // to block that lane.
  second_->b_street1Use = true;
  second_->f_left();
  Tick(3);
  EXPECT_EQ(StateOf(second_->ob_carToMission), "fright");
  // Enough for the whole way back. The lane recorded never became top, so the car returns to
  // center.
  Tick(20);
  EXPECT_EQ(second_->pos_Blue_car, Lane::center);
  EXPECT_EQ(CarAt(), (engine::Vector3{4, 0, 0}));
  EXPECT_FALSE(second_->b_carMoov);

  // The coin row's lane is entered all the same.
  second_->pos_coints = Lane::top;
  // The top lane is still marked as used from above; what was changed by hand since the first
  // attempt is pos_coints.
  second_->f_left();
  Tick(20);
  EXPECT_EQ(second_->pos_Blue_car, Lane::top);
}

TEST_F(LanesTest, TheMenuButtonEndsTheDriveEarlyButNotDuringALaneChange) {
  engine::GameObject* canvas = engine::GameObject::Create("Canvas", engine::TransformKind::Rect);
  engine::GameObject* text = engine::GameObject::Create("TextTest2", engine::TransformKind::Rect);
  text->transform().SetParent(&canvas->transform());
  auto* taps = text->AddComponent<engine::Text>();
  MakeBox("menu", {7.9f, 4.4f, 0}, "buttonMenu");
  second_->f_left();
  TapAt({7.9f, 4.4f, 0});
  Tick(2);
  EXPECT_FALSE(ride_->GameFinish) << "ignored while the car changes lanes";
  // Lets the lane change finish, so the car is in the top lane and b_carMoov no longer holds the
  // menu tap back.
  Tick(20);
  StartOncomingCar(Lane::down);
  TapAt({7.9f, 4.4f, 0});
  Tick(2);
  EXPECT_TRUE(ride_->GameFinish);
  // What is written is the tapped object's tag, not its name "menu".
  EXPECT_EQ(taps->text, "\n    buttonMenu");
  EXPECT_TRUE(log_.Contains("REKLAMA"));
  // The early end puts the car back from the top lane to the center, position and recorded lane
  // together.
  EXPECT_EQ(second_->pos_Blue_car, Lane::center);
  EXPECT_EQ(CarAt(), (engine::Vector3{4, 0, 0}));
  EXPECT_EQ(second_->pos_Mission_car, Lane::notUse);
  EXPECT_FALSE(second_->miss1);
  EXPECT_TRUE(second_->ob_carToMission) << "the early end leaves the mission cars";
  const engine::Vector3 where = second_->ob_carToMission->transform().position();
  Tick(10);
  EXPECT_EQ(second_->ob_carToMission->transform().position(), where) << "its routines stopped";
  TapAt({7.9f, 4.4f, 0});
  Tick(2);
  EXPECT_EQ(log_.Count("REKLAMA"), 1) << "no tap is handled once the drive is over";
}

TEST_F(LanesTest, TheClocksEndClearsTheMissionsAndTheRainStaysOff) {
  StartSlowCar(Lane::center);
  second_->f_rainOn();
  ride_->coinsStart = true;
  Tick(5);
  second_->f_endOfGame();
  EXPECT_TRUE(ride_->GameFinish);
  // Unlike the end by the menu button, the clock's end also lets go of the mission car.
  EXPECT_FALSE(second_->ob_carToMission2);
  EXPECT_EQ(second_->pos_Mission_car2, Lane::notUse);
  EXPECT_FALSE(second_->miss2);
  // The rest of the clearing is checked one frame later: fin is set, and the rain and the coins
  // are stopped.
  Tick();
  EXPECT_TRUE(second_->fin);
  EXPECT_FALSE(second_->ob_rain->activeSelf());
  EXPECT_FALSE(ride_->coinsStart);
  EXPECT_FALSE(second_->miss3);
}

}  // namespace
}  // namespace Bomsel::CarRideTests
