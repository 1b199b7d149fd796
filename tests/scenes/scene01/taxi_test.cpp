// The taxi scene "Scene1_End": the drive at 4 units a second with the view on the look point,
// the camera's move to "car2" and the level's photo; the faults of a drive that cannot end (the
// taxi already on its point, no point at all) and the layout's check of "car2".
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "scenes/scene01/scene1_end.h"
#include "story/camera/camera_controller.h"
#include "story/sound/sfx.h"
#include "tests/scenes/first_levels_fixture.h"

namespace Bomsel::FirstLevelsTests {
namespace {

// Runs the taxi scene with the game's drive, or with an altered copy registered as a scene of its
// own, and reads positions, preferences and the log to see how far the scene got.
class TaxiTest : public FirstLevelsTest {
 protected:
  // Opens the taxi scene with `drive` in place of the game's.
  void OpenWith(const content::TaxiDrive& drive) {
    // The builder captures its own copy of the drive, because it is kept by the registration and
    // can run after the argument is gone.
    engine().scenes().Register("TaxiVariant", 20,
                               [drive](engine::Scene& s) { content::BuildScene1End(s, drive); });
    Open("TaxiVariant");
  }
  static engine::Vector3 At(const char* name) { return Named(name)->transform().position(); }
  // A key that was never written reads 0, so a check for 0 needs nothing set up first.
  int PrefOf(const char* key) { return prefs().GetInt(key, 0); }
};

TEST_F(TaxiTest, TheTaxiArrivesAt3sTheCameraMovesOnAndThePhotoComesTwoSecondsLater) {
  Open("Scene1_End");
  TickUntil(1.0);
  const engine::Vector3 taxi = At("taxi");
  // Ten steps of 0.4 have been made, the first frame's included: -8 + 4 = -4, which puts the view
  // at -4 + 1.5 = -2.5.
  EXPECT_FLOAT_EQ(taxi.x, -8 + 4 * 1.0f) << "4 units a second from the first frame";
  EXPECT_FLOAT_EQ(At("Main Camera").x, taxi.x + 1.5f) << "the view on the look point";
  EXPECT_FLOAT_EQ(At("Main Camera").z, -10);
  EXPECT_EQ(Begun("kd-2"), 0);
  TickUntil(1.3);
  EXPECT_EQ(Begun("kd-2"), 1) << "1.2 s after the first frame";
  ASSERT_EQ(SFX::list_loops.size(), 1u);
  EXPECT_EQ(SFX::list_loops[0].targetName, "Машина едет");

  TickUntil(2.9);
  EXPECT_FALSE(CameraController::instance->moveAllowed);
  TickUntil(3.0);
  // From -8 to 4 is 12 units, so 3 s or 30 steps of 0.4. The comparison is exact because a sum of
  // float steps could miss 4 by a little, and the taxi has to end on the point itself.
  EXPECT_EQ(At("taxi").x, 4) << "exactly on its way point";
  EXPECT_TRUE(CameraController::instance->moveAllowed) << "in the step of the arrival";
  EXPECT_FALSE(Named("blue car")->GetComponent<engine::Animator>()->enabled());
  EXPECT_FLOAT_EQ(CameraController::instance->targetScale, 5);
  const float view_x = At("Main Camera").x;
  TickUntil(3.2);
  EXPECT_GT(At("Main Camera").x, view_x) << "the camera's own easing towards car2";
  EXPECT_TRUE(SFX::list_loops.empty()) << "the engine stops once the camera moves";

  TickUntil(5.0);
  EXPECT_EQ(PrefOf("Scene2"), 0);
  TickUntil(5.1);
  EXPECT_EQ(PrefOf("Scene2"), 1) << "two seconds after the camera reported its move";
  EXPECT_EQ(PrefOf("Scene1_passed"), 1);
  EXPECT_EQ(Named("Tamsi")->GetComponent<engine::Animator>()->currentStateName(), "photo");
  EXPECT_EQ(Begun("звук фотоаппарата"), 2) << "Tamsi's own photo and the level's";
  TickUntil(6.1);
  EXPECT_TRUE(Switching());
  EXPECT_EQ(Target(), "MainMenu");
}

TEST_F(TaxiTest, ATaxiStandingOnItsPointArrivesAtOnce) {
  content::TaxiDrive drive = content::DefaultTaxiDrive();
  // A drive of length zero, so the arrival cannot depend on a step being made. The photo is
  // expected 2.1 s after the camera's check at 1.3, the same gap as from 3.0 to 5.1 in the full
  // drive.
  drive.taxi_start = drive.way_point;
  OpenWith(drive);
  TickUntil(1.3);
  EXPECT_TRUE(CameraController::instance->moveAllowed);
  TickUntil(3.4);
  EXPECT_EQ(PrefOf("Scene2"), 1);
}

TEST_F(TaxiTest, WithoutItsWayPointTheTaxiStandsAndTheSceneGoesOnToItsPhoto) {
  Open("Scene1_End");
  // Removed after the layout is built but before the first frame, so the objects start without a
  // point to drive to.
  engine::DestroyImmediate(Named("WayPointTaxi1"));
  TickUntil(3.4);
  const std::vector<engine::LogEntry> errors = log.Entries(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].message,
            "Scene1_End: there is no \"WayPointTaxi1\"; the scene goes on without its drive");
  EXPECT_EQ(At("taxi").x, -8);
  EXPECT_EQ(PrefOf("Scene2"), 1);
}

TEST_F(TaxiTest, ACar2WhereTheViewAlreadyStandsIsOneLineAndAnEmptyScene) {
  content::TaxiDrive drive = content::DefaultTaxiDrive();
  // The view ends at the way point plus the look offset, 4 + 1.5 = 5.5 across. This puts "car2" at
  // 5.6, a distance of 0.10 and under the 0.20 the check asks for.
  drive.car2 = drive.way_point + drive.look_offset + engine::Vector2{0.1f, 0};
  OpenWith(drive);
  EXPECT_TRUE(engine().scenes().activeScene()->roots().empty());
  const std::vector<engine::LogEntry> errors = log.Entries(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].message,
            "Scene1_End: not built, \"car2\" stands 0.10 from where the view is when the taxi "
            "arrives (more than 0.20 needed), so the camera would never move to it");
  EXPECT_EQ(content::CheckTaxiDrive(content::DefaultTaxiDrive()), "");
}

}  // namespace
}  // namespace Bomsel::FirstLevelsTests
