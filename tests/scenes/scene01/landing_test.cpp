// The landing scene "Scene1": the family seated, Tamsi's line 3 s after the first frame, the
// plane's three animation moments, and the switch to the taxi at touch-down; the layout's check
// of the touch-down event.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "scenes/scene01/scene1_plane.h"
#include "story/sound/sfx.h"
#include "story/toolkit/static_params.h"
#include "tests/scenes/first_levels_fixture.h"
#include "tests/support/files.h"
#include "tests/support/temporary_folder.h"

namespace Bomsel::FirstLevelsTests {
namespace {

using LandingTest = FirstLevelsTest;

// Plays the landing from its opening into the taxi scene, on two clocks. The plane's animation
// moments fall at 1.5, 3.0 and 5.0 s from the opening, while the script's wait counts from the
// first frame at 0.1, which brings its 3 s line to 3.1.
TEST_F(LandingTest, TamsiSpeaksAt3sAndTheTouchDownAt5sSwitchesToTheTaxi) {
  Open("Scene1");
  Tick();
  for (const char* member : {"Tamsi", "Ferlo", "Bomsel_mama", "Bomsel_papa"})
    EXPECT_EQ(Named(member)->GetComponent<engine::Animator>()->currentStateName(), "Sit") << member;
  TickUntil(1.5);
  EXPECT_EQ(Begun(Scene1_Plane::kGearSound), 1) << "the landing gear at 1.5 s";
  TickUntil(2.9);
  EXPECT_TRUE(SFX::list_loops.empty());
  TickUntil(3.0);
  ASSERT_EQ(SFX::list_loops.size(), 1u) << "the car sets off at 3 s";
  EXPECT_EQ(SFX::list_loops[0].targetName, Scene1_Plane::kCarLoop);
  EXPECT_EQ(Begun("kd-1"), 0);
  TickUntil(3.1);
  EXPECT_EQ(Begun("kd-1"), 1) << "3 s after the first frame";
  TickUntil(5.0);
  EXPECT_TRUE(Scene1_Plane::planeOnGround);
  EXPECT_FALSE(Switching());
  TickUntil(5.1);
  ASSERT_TRUE(Switching()) << "the frame after the touch-down";
  EXPECT_EQ(Target(), "Scene1_End");
  // At most 30 frames, 3 s of game time, so a switch that never ends fails the next check instead
  // of looping forever.
  for (int i = 0; i < 30 && Switching(); ++i)
    Tick();
  EXPECT_EQ(Kelvo::SceneLoader::GetCurrentSceneName(), "Scene1_End");
  EXPECT_TRUE(SFX::list_loops.empty()) << "the plane's loop ends with its scene";
}

TEST_F(LandingTest, APlaneDownBeforeTheLineSwitchesInTheLinesOwnStep) {
  Open("Scene1");
  TickUntil(2);
  // Calls the touch-down's method by hand, 3 s ahead of the animation, while the script is still
  // waiting to play its line.
  Named("plane")->GetComponent<Scene1_Plane>()->PlaneOnGround();
  TickUntil(3.0);
  // A plane on the ground does not cut the wait short: the switch must not come before the line.
  EXPECT_FALSE(Switching());
  TickUntil(3.1);
  EXPECT_EQ(Begun("kd-1"), 1);
  EXPECT_TRUE(Switching()) << "tested first in the step that plays the line";
}

TEST_F(LandingTest, WithEffectsOffTheCarIsSilentAndTheScriptTheSame) {
  // Effects go off before the opening, so the car's source is already disabled after a single
  // frame.
  StaticParams::set_isSound(false);
  Open("Scene1");
  Tick();
  const engine::AudioSource* engine_sound = Named("blue car")->GetComponent<engine::AudioSource>();
  EXPECT_FALSE(engine_sound->enabled());
  EXPECT_FALSE(engine_sound->isPlaying());
  TickUntil(3.1);
  EXPECT_EQ(Begun("kd-1"), 1) << "voices go on";
  EXPECT_TRUE(SFX::list_loops.empty()) << "no effects";
  TickUntil(5.1);
  EXPECT_TRUE(Switching());
}

TEST_F(LandingTest, ThePlanesFlagStartsFalseOnItsFirstFrame) {
  Scene1_Plane::planeOnGround = true;  // left over from an earlier landing
  Open("Scene1");
  Tick();
  EXPECT_FALSE(Scene1_Plane::planeOnGround);
  // Past 3.1 s, where a flag left true would have caused the switch, and short of the real
  // touch-down at 5.0.
  TickUntil(4);
  EXPECT_FALSE(Switching());
}

// Needs an engine of its own because its resources folder holds an altered plane. The folder and
// the log capture are declared before the engine, so they outlive it and the capture is in place
// for everything it logs.
TEST(LandingLayout, AnAnimationWithoutTouchDownIsOneLineAndAnEmptyScene) {
  engine::testing::TemporaryFolder folder("landing");
  // The plane's animation with its two first moments and no touch-down.
  engine::testing::WriteFile(folder / "Animators/Scene1/Plane.json", R"({
    "clips": {"landing": {"length": 6, "events": [
      {"time": 1.5, "function": "Shassi"}, {"time": 3.0, "function": "CarGo"}]}},
    "layers": [{"name": "Base Layer", "states": [{"name": "landing", "clip": "landing"}]}]})");
  engine::LogCapture log;
  engine::EngineOptions options;
  options.resources_folder = folder.path();
  engine::Engine engine(options);
  engine.scenes().Register("Boot", 0, nullptr);
  engine.scenes().Register("Scene1", 6, content::BuildScene1);
  engine.Boot("Boot");
  engine::Scene* built = engine.scenes().LoadNow("Scene1");
  ASSERT_NE(built, nullptr);
  // A refused layout still gives a loaded scene, just one without objects.
  EXPECT_TRUE(built->roots().empty());
  const std::vector<engine::LogEntry> errors = log.Entries(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].message,
            "Scene1: not built, the plane's animation Scene1/Plane has no touch-down event "
            "PlaneOnGround");
}

// The check returns an empty string when the event is found and otherwise the reason, without the
// scene's name that the builder's log line puts in front. Foto has a controller but no such event,
// which keeps that answer apart from the one for a missing controller.
TEST_F(LandingTest, TheCheckFindsTheTouchDownEventInThePlanesClips) {
  EXPECT_EQ(content::CheckPlaneTouchDown("Scene1/Plane"), "");
  EXPECT_EQ(content::CheckPlaneTouchDown("Foto"),
            "the plane's animation Foto has no touch-down event PlaneOnGround");
  EXPECT_EQ(content::CheckPlaneTouchDown("Scene1/NoPlane"),
            "the plane's animator controller Scene1/NoPlane is missing");
}

}  // namespace
}  // namespace Bomsel::FirstLevelsTests
