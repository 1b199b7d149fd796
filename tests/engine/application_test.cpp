/*
 * Follows the application's life as its components and the preferences see it: pausing, changing
 * focus, quitting between frames and quitting from inside one. Recorders on the objects append to
 * one shared journal in the order they are called, so the checks pin the order of events as well
 * as their presence. The platform tests use no fixture: they convert names, or build an Engine
 * from options and read those back through the static Application calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/objects/game_object.h"
#include "engine/platform.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ApplicationTest : public EngineTest {
 protected:
  ApplicationTest() {
    GameObject::Create("A")->AddComponent<Recorder>(&journal_, "a");
    // This frame gets the waking and starting entries over with, so after the clear the journal
    // holds only what a test causes. It is also the one frame the quit test finds counted at its
    // end.
    Tick();
    journal_.clear();
  }
};

TEST_F(ApplicationTest, PauseTellsComponentsAndSavesTheStore) {
  // Compared as a difference, so saves made before this point do not matter.
  const int saves = engine_.preferences().save_count();
  engine_.SetApplicationPaused(true);
  EXPECT_TRUE(engine_.applicationPaused());
  EXPECT_THAT(journal_, ElementsAre("a.Pause"));
  EXPECT_EQ(engine_.preferences().save_count(), saves + 1);

  engine_.SetApplicationPaused(false);
  EXPECT_FALSE(engine_.applicationPaused());
  EXPECT_THAT(journal_, ElementsAre("a.Pause", "a.Resume"));

  // The journal is not cleared between steps, so each expectation repeats the earlier entries and
  // would also show a stray one.
  engine_.SetApplicationFocus(false);
  engine_.SetApplicationFocus(true);
  EXPECT_THAT(journal_, ElementsAre("a.Pause", "a.Resume", "a.Blur", "a.Focus"));
}

TEST_F(ApplicationTest, QuitTellsComponentsSavesAndEndsObjects) {
  const int saves = engine_.preferences().save_count();
  engine_.Quit();
  // The component hears of the quit while it is still enabled, and is disabled and destroyed after
  // that.
  EXPECT_THAT(journal_, ElementsAre("a.Quit", "a.OnDisable", "a.OnDestroy"));
  EXPECT_EQ(engine_.preferences().save_count(), saves + 1);
  EXPECT_TRUE(engine_.hasQuit());
  EXPECT_FALSE(Application::isPlaying());
  EXPECT_THAT(engine_.world().objects(), IsEmpty());

  engine_.Quit();
  Tick();
  EXPECT_EQ(engine_.preferences().save_count(), saves + 1) << "the quit path runs once";
  EXPECT_EQ(Time::frameCount(), 1) << "no frames after quitting";
}

// Asks the application to quit from its Update.
class Quitter : public Component {
 protected:
  void Update() override { Application::Quit(); }
};

// The recorder's LateUpdate comes after the request and still runs before the quit entries.
// Quitter keeps no journal, so it leaves no trace in the list.
TEST_F(ApplicationTest, ApplicationQuitTakesEffectAtTheEndOfTheFrame) {
  GameObject::Create("Quitter")->AddComponent<Quitter>();
  Tick();
  EXPECT_TRUE(engine_.hasQuit());
  EXPECT_THAT(journal_,
              ElementsAre("a.Update", "a.LateUpdate", "a.Quit", "a.OnDisable", "a.OnDestroy"));
}

// Ends the engine from inside its Update, as a platform callback might.
class HardQuitter : public Component {
 protected:
  void Update() override { Engine::Get().Quit(); }
};

// B comes after the quitter, so its Update and both LateUpdates show that the running frame is
// completed. Both components are told of the quit before either is disabled; disabling and
// destroying then go object by object.
TEST_F(ApplicationTest, QuitDuringAFrameFinishesTheFrameFirst) {
  GameObject::Create("HardQuitter")->AddComponent<HardQuitter>();
  GameObject::Create("B")->AddComponent<Recorder>(&journal_, "b");
  Tick();
  EXPECT_TRUE(engine_.hasQuit());
  EXPECT_THAT(journal_, ElementsAre("b.Awake", "b.OnEnable", "b.Start", "a.Update", "b.Update",
                                    "a.LateUpdate", "b.LateUpdate", "a.Quit", "b.Quit",
                                    "a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"));
}

TEST(PlatformTest, NamesParseBothWays) {
  for (Platform platform : {Platform::Desktop, Platform::Android, Platform::Editor}) {
    Platform parsed = Platform::Desktop;
    EXPECT_TRUE(ParsePlatform(ToString(platform), parsed));
    EXPECT_EQ(parsed, platform);
  }
  // Starts as Editor so that a failed parse which still wrote another platform would be noticed.
  Platform untouched = Platform::Editor;
  EXPECT_FALSE(ParsePlatform("ios", untouched));
  EXPECT_EQ(untouched, Platform::Editor);
}

TEST(PlatformTest, ApplicationReadsTheEngineOptions) {
  EngineOptions options;
  options.platform = Platform::Android;
  options.version = "2.3.4";
  options.cache_folder = "/tmp/cache";
  Engine engine(options);
  EXPECT_TRUE(Application::isMobilePlatform());
  EXPECT_FALSE(Application::isEditor());
  EXPECT_TRUE(Application::isPlaying());
  EXPECT_EQ(Application::version(), "2.3.4");
  // Neither the identifier nor the persistent data path is set in the options above, so these two
  // expectations are the engine's defaults.
  EXPECT_EQ(Application::identifier(), "com.kelvo.bomsel");
  EXPECT_EQ(Application::temporaryCachePath(), "/tmp/cache");
  EXPECT_TRUE(Application::persistentDataPath().empty());
}

// Whatever the compiler's build type, a run is a development build when its options say so.
TEST(PlatformTest, ADevelopmentBuildIsTheRunsChoice) {
  for (bool development : {false, true}) {
    EngineOptions options;
    options.development = development;
    // Lives for one pass of the loop, so the first engine is gone before the second is built.
    Engine engine(options);
    EXPECT_EQ(Application::isDebugBuild(), development);
  }
}

}  // namespace
}  // namespace engine::testing
