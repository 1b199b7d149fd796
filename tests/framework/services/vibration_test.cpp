/*
 * Checks the vibration switch: its value at start, when a change reaches the preferences, and
 * which platforms vibrate.
 */
#include "framework/services/vibration.h"

#include <gtest/gtest.h>

#include "tests/framework/services/framework_fixture.h"

namespace Kelvo::ServiceTests {
namespace {

class VibrationTest : public FrameworkTest {
 protected:
  engine::Preferences& prefs() { return engine().preferences(); }
};

TEST_F(VibrationTest, EveryStartIsEnabledWhateverWasSaved) {
  prefs().SetInt("vibroEnabled", 0);
  EXPECT_TRUE(Vibration::IsEnabled());
  EXPECT_EQ(Vibration::valid_state, 1);
}

TEST_F(VibrationTest, OnlyASavedChangeWritesVibroEnabledAndQueuesOneSave) {
  // This tick lets any save already queued happen before the count is taken, so it cannot be
  // mistaken for one caused below.
  Tick();
  const int saves = prefs().save_count();

  Vibration::SetEnabled(false);
  EXPECT_FALSE(Vibration::IsEnabled());
  EXPECT_EQ(Vibration::valid_state, 0);
  EXPECT_FALSE(prefs().HasKey("vibroEnabled"));
  Tick();
  EXPECT_EQ(prefs().save_count(), saves);

  Vibration::SetEnabled(true, true);
  EXPECT_TRUE(Vibration::IsEnabled());
  // The fallback of -1 tells a missing entry apart from a stored 0.
  EXPECT_EQ(prefs().GetInt("vibroEnabled", -1), 1);
  Vibration::SetEnabled(false, true);
  EXPECT_EQ(prefs().GetInt("vibroEnabled", -1), 0);
  Tick();
  EXPECT_EQ(prefs().save_count(), saves + 1);
}

// The second call comes after switching off and still reaches the device, so code that wants to
// respect the switch must ask IsEnabled itself.
TEST_F(VibrationTest, VibrateLeavesTheSwitchToItsCallers) {
  Vibration::Vibrate(200);
  Vibration::SetEnabled(false);
  Vibration::Vibrate(50);
  EXPECT_EQ(engine().device().vibrations, 2);
}

TEST_F(VibrationTest, OnlyAndroidVibrates) {
  EXPECT_TRUE(Vibration::IsAllowPlatform(engine::Platform::Android));
  EXPECT_FALSE(Vibration::IsAllowPlatform(engine::Platform::Desktop));
  EXPECT_FALSE(Vibration::IsAllowPlatform(engine::Platform::Editor));
}

}  // namespace
}  // namespace Kelvo::ServiceTests
