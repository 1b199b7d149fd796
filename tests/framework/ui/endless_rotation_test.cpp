/*
 * Checks a component that adds its speed, in degrees, to the object's local Euler angles once a
 * frame, however long the frame is. The tests build an object with Spinner, let frames pass with
 * Tick and read the angle about z with Z.
 */
#include "framework/ui/endless_rotation.h"

#include <gtest/gtest.h>

#include "engine/io/resources.h"
#include "engine/objects/game_object.h"
#include "tests/framework/services/framework_fixture.h"

namespace Kelvo {
namespace {

using engine::Vector3;

class EndlessRotationTest : public ServiceTests::FrameworkTest {
 protected:
  // Sets the speed while the object is being built, so it replaces the component's own initial
  // value even when the default of 1 degree is used. The pointer is filled in by the build
  // callback, which has run by the time Instantiate returns.
  EndlessRotation* Spinner(Vector3 scene_speed = {0, 0, 1}) {
    EndlessRotation* spinner = nullptr;
    engine::Instantiate(engine::ObjectTemplate{"Indicator", engine::TransformKind::Plain,
                                               [&](engine::GameObject& root) {
                                                 spinner = root.AddComponent<EndlessRotation>();
                                                 spinner->current_speed = scene_speed;
                                               }});
    return spinner;
  }
  static float Z(const EndlessRotation* spinner) { return spinner->transform().localEulerAngles.z; }
};

TEST_F(EndlessRotationTest, DefaultTurnsOneDegreeAFrameAboutZ) {
  EndlessRotation* spinner = Spinner();
  Tick(3);
  EXPECT_NEAR(Z(spinner), 3, 1e-3);
  // 3 + 362 = 365 degrees, which reads as 5. The tolerance is wider than above because rounding
  // errors add up over that many frames.
  Tick(362);
  EXPECT_NEAR(Z(spinner), 5, 2e-2) << "angles wrap past a full turn";
  EXPECT_NEAR(spinner->transform().localEulerAngles.x, 0, 1e-4);
  EXPECT_NEAR(spinner->transform().localEulerAngles.y, 0, 1e-4);
}

TEST_F(EndlessRotationTest, TurnsPerFrameWhateverTheFrameLasts) {
  EndlessRotation* spinner = Spinner();
  // Four frames give 4 degrees, though two of them last 0.5 s and two 0.01 s; a speed per second
  // would give about 1.
  Tick(2, 0.5);
  Tick(2, 0.01);
  EXPECT_NEAR(Z(spinner), 4, 1e-3);
}

TEST_F(EndlessRotationTest, SceneSpeedTakesEffectAndSpeedCanChange) {
  EndlessRotation* spinner = Spinner({0, 0, -2});
  // Turning starts from this angle: 10 - 2 * 2 = 6, and one frame at the new speed of 30 then
  // gives 36.
  spinner->transform().localEulerAngles.z = 10;
  Tick(2);
  EXPECT_NEAR(Z(spinner), 6, 1e-3) << "turns on from where the object stands";

  spinner->set_speed({0, 0, 30});
  Tick();
  EXPECT_NEAR(Z(spinner), 36, 1e-3);
}

TEST_F(EndlessRotationTest, StandsStillWhileDisabled) {
  EndlessRotation* spinner = Spinner();
  Tick();
  spinner->set_enabled(false);
  Tick(5);
  // The one degree comes from the tick before disabling; the five later frames add nothing.
  EXPECT_NEAR(Z(spinner), 1, 1e-3);
}

}  // namespace
}  // namespace Kelvo
