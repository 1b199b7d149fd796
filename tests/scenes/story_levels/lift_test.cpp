/*
 * Plays the lift level by tapping its buttons and checks the voice lines that begin, the floor
 * sign, the doors' flag and the camera's close-up. A test opens the scene, usually waits for a
 * ride's question, taps, then ticks until a sound or a floor change shows. Times are counted in
 * frames, ten to a second, so 30 frames are the three seconds of a floor. The parameterised test
 * at the end repeats the close-up check at two screen sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/device.h"
#include "engine/objects/text_mesh.h"
#include "scenes/lift/scene3_lift_game.h"
#include "story/camera/camera_controller.h"
#include "story/toolkit/helpers.h"
#include "tests/scenes/story_levels/level_fixture.h"
#include "tests/support/in_game_bar.h"
#include "tests/support/painted_frame.h"

namespace Bomsel::LevelTests {
namespace {

class LiftTest : public LevelTest {
 protected:
  Scene3_LiftGame& OpenLift() {
    Open("Scene3Lift");
    Tick();
    return *Helpers::Find<Scene3_LiftGame>("Main Camera");
  }
  // Looks the sign up by name at each call, so the scene has to be open first; the same holds for
  // the doors below.
  static std::string Floor() { return Helpers::Find<engine::TextMesh>("FloorNumber")->text; }
  static bool DoorsOpen() { return Helpers::Find<engine::Animator>("Lift")->GetBool("isOpen"); }
  // Ticks until the ride's question has been asked (the porter's line, then the passenger's).
  void WaitForQuestion(const std::string& phrase) {
    TickUntil([&] { return Begun(phrase) > 0; });
    // Another 2.1 s after the question begins. The first test reads the close-up's scale straight
    // after this wait.
    Tick(21);
  }
};

TEST_F(LiftTest, TheFirstRideClimbsOneFloorEveryThreeSecondsAndOpensAtFloorThree) {
  Scene3_LiftGame& lift = OpenLift();
  WaitForQuestion("lift_floor_3");
  EXPECT_EQ(CameraController::instance->targetScale, 1.35f) << "the panel close-up";
  TapAt("LiftButton_3");
  Tick();
  EXPECT_TRUE(lift.isChoiceDone);
  EXPECT_TRUE(log.Contains("correct"));

  // 2 s are 20 frames, plus one. The tick after the tap has already passed and is not in the
  // count.
  EXPECT_EQ(TickUntil([&] { return Begun("lift_move") > 0; }), 21) << "2 s zoom-out, a frame";
  EXPECT_EQ(Floor(), "1");
  // The count starts at the frame where lift_move was seen, and the next one where the sign turned
  // to 2, so each floor is timed by itself.
  EXPECT_EQ(TickUntil([] { return Floor() == "2"; }), 30);
  // Floor 2 is only passed on the way to 3, so the doors stay shut there.
  EXPECT_FALSE(DoorsOpen());
  EXPECT_EQ(TickUntil([] { return Floor() == "3"; }), 30);
  EXPECT_TRUE(DoorsOpen()) << "in the frame the floor is reached";
  EXPECT_EQ(Begun("lift_open"), 1);
  EXPECT_EQ(lift.currentFloor, 3);
}

TEST_F(LiftTest, AWrongButtonDrawsALineAndTheRideWaitsForTheRightOne) {
  Scene3_LiftGame& lift = OpenLift();
  WaitForQuestion("lift_floor_3");
  TapAt("LiftButton_5");
  Tick(2);
  EXPECT_EQ(Begun("кнопка лифта"), 1);
  EXPECT_FALSE(lift.isChoiceDone);
  // One of seven lines may answer a wrong button, so the counts are summed: a sum of 1 means a
  // single line, begun once.
  int wrong = 0;
  for (const char* line : {"kd-38", "kd-39", "kd-40", "kd-48", "kd-49", "kd-50", "kd-51"})
    wrong += Begun(line);
  EXPECT_EQ(wrong, 1);
  // Ten seconds, far more than the 21 frames a right answer needs before lift_move, so silence
  // here means the ride is still waiting.
  Tick(100);
  EXPECT_EQ(Begun("lift_move"), 0);
  EXPECT_EQ(Floor(), "1");
}

TEST_F(LiftTest, ATapOutsideAnyButtonDoesNothingNotEvenTheClick) {
  Scene3_LiftGame& lift = OpenLift();
  WaitForQuestion("lift_floor_3");
  TapAt(engine::Vector2{-3, 3});
  Tick(2);
  EXPECT_EQ(Begun("кнопка лифта"), 0);
  EXPECT_FALSE(lift.isChoiceDone);
}

TEST_F(LiftTest, ARightTapDuringThePortersLineCountsAndSkipsTheCloseUp) {
  Scene3_LiftGame& lift = OpenLift();
  Tick(3);
  // The tap has to fall within the porter's line, so the test stops here if that line has not
  // begun.
  ASSERT_EQ(Begun("m-8"), 1);
  TapAt("LiftButton_3");
  Tick();
  EXPECT_TRUE(lift.isChoiceDone);
  bool close_up = false;
  const int frames = TickUntil([&] {
    // Looked at on each check, since a close-up could come and go before the lift moves; 5 is the
    // scale without one.
    close_up = close_up || CameraController::instance->targetScale != 5;
    return Begun("lift_move") > 0;
  });
  EXPECT_FALSE(close_up) << "no close-up of the panel";
  EXPECT_LE(frames, 22) << "the praise cut the porter's line; the lift goes at once";
}

TEST_F(LiftTest, TheFloorKeepsRisingFromRideToRide) {
  Scene3_LiftGame& lift = OpenLift();
  for (const Scene3_LiftGame::Ride& ride : Scene3_LiftGame::Rides()) {
    const std::string button = "LiftButton_" + std::to_string(ride.floor);
    // The wait asks only whether the phrase has ever begun. It works from ride to ride because the
    // floors differ; a repeated floor would end it at once.
    WaitForQuestion("lift_floor_" + std::to_string(ride.floor));
    TapAt(button.c_str());
    TickUntil([&] { return !lift.isGame; }, 600);
    EXPECT_EQ(lift.currentFloor, ride.floor);
    Tick();
  }
  // Counted over the whole run of rides, so 1 means the line belonged to a single ride.
  EXPECT_EQ(Begun("kd-117"), 1) << "only the family's ride";
  EXPECT_EQ(Begun("m-11"), 1);
}

// The passengers who stay in the cabin stand apart, none drawn over another, before the first
// ride and after it, while the first ride's group walks out.
TEST_F(LiftTest, ThePassengersWhoStayStandApart) {
  Scene3_LiftGame& lift = OpenLift();
  const std::vector<const char*>& leaving = Scene3_LiftGame::Rides()[0].group;
  std::vector<std::string> staying;
  for (const Scene3_LiftGame::Ride& ride : Scene3_LiftGame::Rides()) {
    for (const char* member : ride.group) {
      if (std::find(leaving.begin(), leaving.end(), member) == leaving.end())
        staying.emplace_back(member);
    }
  }
  staying.emplace_back("Pig_grandpa");
  const auto expect_apart = [&](const char* when) {
    SCOPED_TRACE(when);
    const engine::testing::PaintedFrame frame;
    for (size_t a = 0; a < staying.size(); ++a) {
      const engine::DrawItem* first = frame.Item(staying[a]);
      ASSERT_NE(first, nullptr) << staying[a];
      // Starting after `a` compares each pair once and keeps a passenger from being compared with
      // itself.
      for (size_t b = a + 1; b < staying.size(); ++b) {
        const engine::DrawItem* second = frame.Item(staying[b]);
        ASSERT_NE(second, nullptr) << staying[b];
        EXPECT_FALSE(engine::testing::Overlap(first->rect, second->rect))
            << staying[a] << " and " << staying[b];
      }
    }
  };
  WaitForQuestion("lift_floor_3");
  TapAt("LiftButton_3");
  // The 2 s zoom-out is over by now, while the sign, by the first test's counts, changes to 2
  // about 22 frames later.
  Tick(30);
  expect_apart("before the ride");
  TickUntil([&] { return lift.currentFloor == 3; });
  Tick(60);
  expect_apart("after the ride");
}

struct Screen {
  int width, height;
};

// LiftTest already brings gtest's Test base, so the parameter comes in through the interface
// alone; TestWithParam would add a second Test.
class LiftCloseUpTest : public LiftTest, public ::testing::WithParamInterface<Screen> {};

// In the close-up the whole panel is in sight, and the in-game button bar, opened, lies beside or
// above it, never over a floor's button.
TEST_P(LiftCloseUpTest, ShowsTheWholePanelClearOfTheButtonBar) {
  // Set before the scene opens, so that the level is laid out for this size from its first frame.
  engine::Screen::SetResolution(GetParam().width, GetParam().height);
  OpenLift();
  WaitForQuestion("lift_floor_3");
  Tick(60);
  engine::testing::OpenInGameBar([&] { Tick(); });
  const engine::testing::PaintedFrame frame;
  const engine::DrawItem* panel = frame.Item("LiftGame_1");
  ASSERT_NE(panel, nullptr);
  EXPECT_GE(panel->rect.y, 0);
  EXPECT_LE(panel->rect.y + panel->rect.height, static_cast<float>(frame.list().height));
  for (const char* button : {"ButtonSound", "ButtonMenu", "ButtonExit", "ButtonPause"}) {
    const engine::DrawItem* item = frame.Item(button);
    ASSERT_NE(item, nullptr) << button;
    EXPECT_FALSE(engine::testing::Overlap(item->rect, panel->rect)) << button;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, LiftCloseUpTest,
                         ::testing::Values(Screen{1920, 1080}, Screen{1024, 768}));

}  // namespace
}  // namespace Bomsel::LevelTests
