// The ride's two scenes as the game builds them: what they hold, the drive's keep-alive objects,
// and the one line a layout writes when the data it needs is missing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/car_ride_drive_layout.h"
#include "content/car_ride_first_page_layout.h"
#include "engine/objects/lookup.h"
#include "scenes/car_ride/c_second.h"
#include "tests/scenes/car_ride/car_ride_fixture.h"

namespace Bomsel::CarRideTests {
namespace {

using LayoutsTest = CarRideTest;

// Counts roots instead of using Find, which returns a single object and could not reveal a
// duplicate left over from an earlier drive.
int RootsNamed(const engine::Scene& scene, const std::string& name) {
  int count = 0;
  for (const engine::GameObject* root : scene.roots())
    count += root->name() == name;
  return count;
}

TEST_F(LayoutsTest, TheDriveHoldsWhatItsControllersFindByName) {
  engine_.scenes().LoadNow("CarRideDrive");
  Tick();
  // These names tie the layout to the controllers: they are looked up as strings, so a renamed
  // object still compiles and is missed only when the scene runs.
  for (const char* name : {"ButtonLeftSideRul",
                           "ButtonRightSideRul",
                           "Buttongreenbutton",
                           "Buttonbluebutton",
                           "Buttonredbutton",
                           "Buttonpurplebutton",
                           "Buttonyellow",
                           "Buttonorangebutton",
                           "TextTest2",
                           "menu",
                           "car",
                           "top_center",
                           "top_B",
                           "center_center",
                           "center_B",
                           "down_center",
                           "down_B",
                           "top_start",
                           "center_start",
                           "down_start",
                           "Clock",
                           "ScorePanel"}) {
    EXPECT_NE(engine::GameObject::Find(name), nullptr) << name;
  }
  const c_Second* second = engine::FindObjectOfType<c_Second>();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->ml_missionCars.size(), 13u);
  EXPECT_EQ(second->ml_topRoadPoints.size(), 4u);
  // The tag matters beside the name, because it is what a tap on the menu button is known by.
  EXPECT_EQ(engine::GameObject::Find("menu")->tag, "buttonMenu");
  EXPECT_TRUE(log_.Entries(engine::LogLevel::Error).empty());
  EXPECT_TRUE(log_.Entries(engine::LogLevel::Warning).empty());
}

TEST_F(LayoutsTest, ADriveOpenedAgainTakesThePlaceOfTheLastDrivesKeptObjects) {
  engine_.scenes().LoadNow("CarRideDrive");
  Tick();
  // Taken once and used on both sides of the second load, since the persistent scene stays the
  // same while other scenes come and go.
  const engine::Scene& kept = *engine_.scenes().persistentScene();
  // By the end of the first frame the keep-alive objects have moved to the persistent scene.
  EXPECT_EQ(RootsNamed(kept, "RideState"), 1);
  EXPECT_EQ(RootsNamed(kept, "ResultScreen"), 1);
  EXPECT_EQ(RootsNamed(kept, "Global"), 1);
  // Known by its identity: the new drive may be made where the last one lay.
  const engine::ObjectId first = c_MainScr::instance.id();
  engine_.scenes().LoadNow("CarRideDrive");
  Tick();
  // Still one, not two: the kept objects of the last drive have ended and the new drive's have
  // taken their place.
  EXPECT_EQ(RootsNamed(kept, "RideState"), 1);
  EXPECT_EQ(RootsNamed(kept, "ResultScreen"), 1);
  EXPECT_EQ(RootsNamed(kept, "Global"), 1) << "the global object lives for the run";
  ASSERT_TRUE(c_MainScr::instance);
  EXPECT_NE(c_MainScr::instance.id(), first);
  // The clock belongs to the ride state, so it starts afresh because that object is a new one.
  EXPECT_EQ(c_MainScr::instance->time, 0) << "a new drive's clock starts at 0";
}

TEST_F(LayoutsTest, ThePagesOwnObjectsAreNotKeptButTheGlobalObjectIs) {
  engine_.scenes().LoadNow("CarRideFirstPage");
  Tick();
  engine_.scenes().LoadNow("Test");
  Tick();
  const engine::Scene& kept = *engine_.scenes().persistentScene();
  EXPECT_EQ(RootsNamed(kept, "Global"), 1);
  // The page's ride state goes with its scene, while the one a drive makes is kept across loads.
  EXPECT_EQ(RootsNamed(kept, "RideState"), 0);
}

TEST(CarRideLayouts, MissingDataIsOneLineAndAnEmptyScene) {
  // Declared before the engine, so the capture is there for the boot and is destroyed after the
  // engine.
  engine::LogCapture log;
  // This test makes its own engine instead of using the fixture, because the builders have to run
  // without data.
  engine::Engine engine;  // no packaged resources
  engine.scenes().Register("Boot", 0, nullptr);
  // The real builders are registered, so LoadNow below runs the same code as the game.
  engine.scenes().Register("CarRideFirstPage", 1, content::BuildCarRideFirstPage);
  engine.scenes().Register("CarRideDrive", 2, content::BuildCarRideDrive);
  engine.Boot("Boot");
  for (const char* scene : {"CarRideFirstPage", "CarRideDrive"}) {
    log.Clear();
    engine::Scene* built = engine.scenes().LoadNow(scene);
    ASSERT_NE(built, nullptr);
    // A failed build still returns a scene, but an empty one: nothing is left half made.
    EXPECT_TRUE(built->roots().empty()) << scene;
    const std::vector<engine::LogEntry> errors = log.Entries(engine::LogLevel::Error);
    // ASSERT, because the next line reads the first entry. With no data at all there is still a
    // single error: the build stops at the first clip it misses, and that is the same clip for
    // both scenes.
    ASSERT_EQ(errors.size(), 1u) << scene;
    EXPECT_EQ(errors[0].message, std::string(scene) +
                                     ": not built, the clip "
                                     "Sounds/CarRide/English/teacher-0 is missing");
  }
  // The handle is static and outlasts this test's engine. With no fixture to tidy up, it is
  // cleared here for the tests that follow.
  c_global::instance.reset();
}

}  // namespace
}  // namespace Bomsel::CarRideTests
