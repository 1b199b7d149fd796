// The shop's departure "Scene2_End": the bags, Tamsi's two lines, the car driving off at 5 units
// a second, the walk out with the bags, Mama turning round, and the level's photo; a scene
// without the car's way point still ends in its photo.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/log.h"
#include "engine/objects/sprite_renderer.h"
#include "story/sound/sfx.h"
#include "tests/scenes/first_levels_fixture.h"

namespace Bomsel::FirstLevelsTests {
namespace {

// Follows the departure through what its objects show: animator states, drawing orders, positions
// and walks. The helpers look each object up by name at every call, so the values are those of the
// current frame.
class DepartureTest : public FirstLevelsTest {
 protected:
  static std::string StateOf(const char* name) {
    return Named(name)->GetComponent<engine::Animator>()->currentStateName();
  }
  static int OrderOf(const char* name) {
    // A character's renderer sits on its body, a child object, so the search goes through the
    // children too.
    return Named(name)->GetComponentInChildren<engine::SpriteRenderer>()->sortingOrder;
  }
  static float XOf(const char* name) { return Named(name)->transform().position().x; }
};

TEST_F(DepartureTest, TheFamilyShowsItsBagsTheCarDrivesOffTheyWalkOutAndThePhotoIsTaken) {
  Open("Scene2_End");
  Tick();
  // Each sum is a base order plus a raise. The family's raises are 20 apart, and the car's 105 is
  // above Tamsi's 90, the highest of the four.
  EXPECT_EQ(OrderOf("Bomsel_mama"), 10 + 20);
  EXPECT_EQ(OrderOf("Bomsel_papa"), 10 + 40);
  EXPECT_EQ(OrderOf("Ferlo"), 10 + 60);
  EXPECT_EQ(OrderOf("Tamsi"), 10 + 80);
  EXPECT_EQ(OrderOf("blue car"), 5 + 100);
  EXPECT_FALSE(Named("blue car")->GetComponent<engine::Animator>()->enabled());

  TickUntil(1.3);
  EXPECT_EQ(StateOf("Tamsi"), "bag_idle_tAmsi");
  EXPECT_EQ(StateOf("Ferlo"), "bag_idle_ferlo");
  EXPECT_EQ(StateOf("Bomsel_mama"), "bag_idle_mama");
  EXPECT_EQ(StateOf("Bomsel_papa"), "bag_idle_papa");
  EXPECT_EQ(Begun("kd-7"), 1);

  TickUntil(2.2);
  EXPECT_TRUE(SFX::list_loops.empty());
  EXPECT_FLOAT_EQ(XOf("car2"), 1);
  TickUntil(2.3);
  EXPECT_TRUE(Named("blue car")->GetComponent<engine::Animator>()->enabled());
  ASSERT_EQ(SFX::list_loops.size(), 1u) << "a second after the bags";
  // The car moves 5 * 0.1 = 0.5 in the very frame that starts the engine. Ten steps are done by
  // 3.2, giving 1 + 5 = 6, and the 13 units to x = 14 take 26 steps, which end at 4.8.
  EXPECT_FLOAT_EQ(XOf("car2"), 1 + 0.5f) << "the first step with the engine's start";
  TickUntil(3.2);
  EXPECT_FLOAT_EQ(XOf("car2"), 1 + 5) << "5 units a second";
  TickUntil(4.9);
  EXPECT_FLOAT_EQ(XOf("car2"), 14) << "at its way point";
  EXPECT_TRUE(SFX::list_loops.empty());

  // kd-7 lasts 2 s from 1.3 s; the walks begin 0.2 + 0.7 + 0.5 + 0.8 s after it.
  TickUntil(5.4);
  // The sum puts the start of the walks at 1.3 + 2 + 2.2 = 5.5, so the checks stand one frame to
  // either side of it.
  EXPECT_FALSE(Named("Tamsi")->GetComponent<PlayerController>()->WalkCheck());
  TickUntil(5.6);
  for (const char* member : {"Tamsi", "Ferlo", "Bomsel_mama", "Bomsel_papa"}) {
    EXPECT_TRUE(Named(member)->GetComponent<PlayerController>()->WalkCheck()) << member;
    EXPECT_EQ(Named(member)->GetComponent<engine::Animator>()->GetBool("BagWalk"), true) << member;
  }
  // The line follows the walk, so the test waits for it rather than for a fixed time, with 100
  // frames or 10 s as the limit.
  for (int i = 0; i < 100 && Begun("kd-8") == 0; ++i)
    Tick();
  ASSERT_EQ(Begun("kd-8"), 1);
  EXPECT_FLOAT_EQ(XOf("Tamsi"), 6.5f);
  EXPECT_FLOAT_EQ(Named("Bomsel_mama")->transform().localEulerAngles.y, 180)
      << "Mama turns round from her walk to the right";
  for (int i = 0; i < 30 && prefs().GetInt("Scene3", 0) == 0; ++i)
    Tick();
  EXPECT_EQ(prefs().GetInt("Scene3", 0), 1);
  EXPECT_EQ(prefs().GetInt("Scene2_passed", 0), 1);
}

TEST_F(DepartureTest, WithoutTheCarsWayPointTheCarStaysAndThePhotoStillComes) {
  Open("Scene2_End");
  // The point goes before the first frame, so the scene's objects never start with it in place.
  engine::DestroyImmediate(Named("Way_Car"));
  // A limit of 30 s for the whole scene: a departure that waits for the car forever fails below
  // instead of hanging the run.
  for (int i = 0; i < 300 && prefs().GetInt("Scene3", 0) == 0; ++i)
    Tick();
  EXPECT_EQ(prefs().GetInt("Scene3", 0), 1);
  EXPECT_FLOAT_EQ(XOf("car2"), 1);
  const std::vector<engine::LogEntry> errors = log.Entries(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].message, "Scene2_End: there is no \"Way_Car\"; the car stays where it is");
}

}  // namespace
}  // namespace Bomsel::FirstLevelsTests
