/*
 * Sets the simulated phone's orientation and rotation permissions by hand and checks when the
 * monitor tells its listeners of a turn. Starting the monitor reads the permissions first; only a
 * screen that may turn between upright and sideways gets a watch, which then compares the
 * orientation from frame to frame with the one it saved. Permissions therefore have to be set
 * before the start, and a frame must pass after each turn. A last test follows the pause flag
 * through the immersive-mode hook.
 */
#include "ads/sdk/device_orientation_monitor.h"

#include <gtest/gtest.h>

#include "engine/device.h"
#include "engine/engine.h"
#include "framework/services/application_event_agent.h"
#include "tests/ads/ads_fixture.h"

namespace Kelvo::ADS::testing {
namespace {

using O = engine::DeviceOrientation;

class OrientationMonitorTest : public AdsTest {
 protected:
  // Upside down stays forbidden in both cases, so portrait alone stands for upright, while the two
  // landscape sides are allowed or forbidden together.
  void MayRotate(bool upright, bool sideways) {
    engine::Autorotation& allowed = engine().device().autorotation;
    allowed.portrait = upright;
    allowed.portrait_upside_down = false;
    allowed.landscape_left = allowed.landscape_right = sideways;
  }
  // The watch sees a new orientation when a frame runs, so setting and ticking belong together.
  void Hold(O orientation) {
    engine().device().orientation = orientation;
    Tick();
  }
  void SetUp() override {
    AdsTest::SetUp();
    DeviceOrientationMonitor::AddListener(
        engine::Callback<void()>::FromLambda([this] { ++changes; }));
  }
  int changes = 0;
};

TEST_F(OrientationMonitorTest, ScreenThatTurnsOnlySidewaysStartsNoWatch) {
  MayRotate(false, true);
  DeviceOrientationMonitor::StartMonitor();
  EXPECT_EQ(
      log.Count("DeviceOrientationMonitor :: autorotation is not enabled, monitor will not start"),
      1);
  EXPECT_FALSE(DeviceOrientationMonitor::orientation_monitor.running());
  // Even a reading that would count as a change must go unnoticed, as nothing is watching.
  Hold(O::Portrait);
  EXPECT_EQ(changes, 0);
}

TEST_F(OrientationMonitorTest, ChangesBetweenUprightAndSidewaysRaiseTheEvent) {
  struct Step {
    O held;
    int changes;  // so far
  };
  // Started lying flat: Unknown is stored, and the first upright or sideways reading raises.
  const Step steps[] = {
      {O::FaceUp, 0},         {O::LandscapeLeft, 1}, {O::LandscapeRight, 1},     {O::FaceDown, 1},
      {O::LandscapeLeft, 1},  {O::Portrait, 2},      {O::PortraitUpsideDown, 2}, {O::Unknown, 2},
      {O::LandscapeRight, 3},
  };
  MayRotate(true, true);
  engine().device().orientation = O::FaceUp;
  DeviceOrientationMonitor::StartMonitor();
  EXPECT_TRUE(log.Contains("DeviceOrientationMonitor :: starting"));
  EXPECT_EQ(DeviceOrientationMonitor::saved_orientation,
            DeviceOrientationMonitor::Orientation::Unknown);
  for (const Step& step : steps) {
    Hold(step.held);
    EXPECT_EQ(changes, step.changes) << static_cast<int>(step.held);
  }
  EXPECT_EQ(log.Count("DeviceOrientationMonitor :: orientation changed"), 3);
  // A second start finds the watch running: the same line as a screen that cannot turn.
  DeviceOrientationMonitor::StartMonitor();
  EXPECT_EQ(log.Count("monitor will not start"), 1);
}

TEST_F(OrientationMonitorTest, RotationPermissionsAreReadOncePerRun) {
  MayRotate(true, true);
  EXPECT_TRUE(DeviceOrientationMonitor::CanChangeOrientation());
  // The answer stays true although upright is now forbidden, because the first reading is kept.
  MayRotate(false, true);
  EXPECT_TRUE(DeviceOrientationMonitor::CanChangeOrientation());
}

TEST_F(OrientationMonitorTest, ImmersiveHookRecordsThePause) {
  // The hook must be set up before the first pause, or there would be nothing to record it.
  ImmersiveModeEnabler::StaticAwake();
  engine().SetApplicationPaused(true);
  Tick();
  EXPECT_TRUE(ImmersiveModeEnabler::paused());
  engine().SetApplicationPaused(false);
  Tick();
  EXPECT_FALSE(ImmersiveModeEnabler::paused());
}

}  // namespace
}  // namespace Kelvo::ADS::testing
