// The family in the car ride's drive: seated from the drive's first frame, Tamsi's and Ferlo's
// photo poses at fixed times, and every audio source of the drive switched off with effects off.
#include <gtest/gtest.h>

#include "content/car_ride_drive_layout.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/objects/lookup.h"
#include "story/toolkit/static_params.h"
#include "tests/scenes/first_levels_fixture.h"

namespace Bomsel::FirstLevelsTests {
namespace {

// Registers the drive as a further scene beside the levels' own, then plays it frame by frame and
// reads animator states and audio sources by object name.
class DrivePosesTest : public FirstLevelsTest {
 protected:
  void SetUp() override {
    FirstLevelsTest::SetUp();
    engine().scenes().Register("CarRideDrive", 2, content::BuildCarRideDrive);
  }
  static std::string StateOf(const char* name) {
    // The object and its Animator must exist: neither lookup is tested for null.
    return Named(name)->GetComponent<engine::Animator>()->currentStateName();
  }
};

TEST_F(DrivePosesTest, TamsiAndFerloTakePhotosAt5And18And10And25Seconds) {
  Open("CarRideDrive");
  Tick();
  for (const char* member : {"Tamsi", "Ferlo", "Bomsel_mama", "Bomsel_papa"})
    EXPECT_EQ(StateOf(member), "Sit") << member;
  struct Pose {
    double at;
    const char* who;
  };
  // Listed by time, as TickUntil only moves forward and returns at once for a time already passed.
  // Frames are 0.1 s apart and the first runs at 0.1, so a pose due 5 s after it shows at 5.1
  // while the member still sits at 5.0.
  for (const Pose& pose :
       {Pose{5.1, "Tamsi"}, Pose{10.1, "Ferlo"}, Pose{18.1, "Tamsi"}, Pose{25.1, "Ferlo"}}) {
    TickUntil(pose.at - 0.1);
    EXPECT_EQ(StateOf(pose.who), "Sit") << pose.who << " before " << pose.at;
    TickUntil(pose.at);
    EXPECT_EQ(StateOf(pose.who), "photo") << pose.who << " at " << pose.at;
  }
  TickUntil(27);
  EXPECT_EQ(StateOf("Ferlo"), "Sit") << "back in the seat after the pose";
}

TEST_F(DrivePosesTest, WithEffectsOffEverySourceOfTheDriveIsSwitchedOff) {
  // Set before the scene opens, so its objects meet the setting when they start.
  StaticParams::set_isSound(false);
  Open("CarRideDrive");
  Tick();
  int sources = 0;
  for (const engine::AudioSource* source : engine::FindObjectsOfType<engine::AudioSource>()) {
    if (source->gameObject().scene() != engine().scenes().activeScene())
      continue;
    ++sources;
    EXPECT_FALSE(source->enabled()) << source->gameObject().name();
  }
  // Keeps the loop from passing merely because it found no sources.
  EXPECT_GT(sources, 10);
}

}  // namespace
}  // namespace Bomsel::FirstLevelsTests
