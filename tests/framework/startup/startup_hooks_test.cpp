/*
 * Checks when startup hooks run, what stops them and what the framework's own hooks leave behind.
 * The fixture writes a settings record with one switch, then each test registers hooks and runs
 * the stages by hand. A hook first passes through AwakeStatic::Done, which throws when the switch
 * is off, so the work after it is not reached. Test hooks leave their names in a global list,
 * while the tween tests watch the pause event and the stored list of paused tweens.
 */
#include "framework/startup/startup_hooks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"
#include "framework/services/pause_manager.h"
#include "framework/services/service_container.h"
#include "framework/services/tween_init.h"
#include "framework/settings/kelvo_settings.h"
#include "framework/startup/framework_hooks.h"
#include "tests/framework/services/framework_fixture.h"
#include "tests/support/temporary_folder.h"

namespace Kelvo::ServiceTests {
namespace {

// Hooks are registered as plain functions with no state of their own, so their trace is global and
// SetUp clears it.
std::vector<std::string> g_ran;

void GuardedHook() {
  AwakeStatic::Done(typeid(GuardedHook));
  g_ran.push_back("guarded");
}
void CountingHook() {
  AwakeStatic::Done(typeid(CountingHook));
  g_ran.push_back("counting");
}
void FailingHook() {
  AwakeStatic::Done(typeid(FailingHook));
  // Recorded before the throw, so a test can tell that the hook started.
  g_ran.push_back("failing");
  throw std::runtime_error("hook broke");
}

// An engine whose packaged resources hold only a ProjectSettings record with the given switch.
class StartupHooksTest : public FrameworkTest {
 protected:
  // The switch is a constructor argument because the record must be on disk, and options filled,
  // before SetUp runs.
  explicit StartupHooksTest(bool static_awake_initialization = true) {
    std::ofstream(folder_ / "ProjectSettings.json")
        << R"({"static_awake_initialization": )" << (static_awake_initialization ? "true" : "false")
        << "}";
    options.resources_folder = folder_.path();
  }
  void SetUp() override {
    g_ran.clear();
    FrameworkTest::SetUp();
  }

  void RunBothStages(StartupHooks& hooks) {
    hooks.Run(StartupStage::BeforeFirstScene);
    hooks.Run(StartupStage::AfterFirstScene);
  }

  // No test here advances the clock, so these tweens do not finish, and IsPlaying changes only
  // through pausing and resuming.
  engine::Tween AddTween() {
    auto* go = engine::GameObject::Create("Tweened");
    return engine().tweens().Move(&go->transform(), {1, 0, 0}, 10);
  }

 private:
  engine::testing::TemporaryFolder folder_{"hooks"};
};

class StartupHooksOffTest : public StartupHooksTest {
 protected:
  StartupHooksOffTest() : StartupHooksTest(false) {}
};

TEST_F(StartupHooksOffTest, NoHookDoesItsOwnWork) {
  StartupHooks hooks;
  RegisterFrameworkHooks(hooks);
  hooks.Add("Test.Guarded", AwakeStaticAttribute{true}, &GuardedHook);
  hooks.Add("Test.Counting", AwakeStaticAttribute{false}, &CountingHook);
  RunBothStages(hooks);

  const engine::Clock clock;
  // A manager that no hook has touched supplies the defaults, so the test needs no copy of their
  // values.
  const engine::TweenManager untouched(clock);
  const engine::TweenManager& tweens = engine().tweens();
  EXPECT_FALSE(tweens.initialized());
  EXPECT_EQ(tweens.log_behaviour(), untouched.log_behaviour());
  EXPECT_EQ(tweens.sequence_capacity(), untouched.sequence_capacity());
  EXPECT_FALSE(PauseManager::OnPause());
  EXPECT_TRUE(g_ran.empty());
  EXPECT_FALSE(ServiceContainer::container);
  // Run swallows the skip exception without logging it, unlike the error of a hook that fails.
  EXPECT_TRUE(ExceptionMessages().empty());

  // Called outside StartupHooks, the skip exception reaches the caller.
  EXPECT_THROW(TweenInit::InitDefault(), AwakeStatic::SkipAwakeStatic);
  EXPECT_FALSE(engine().tweens().initialized());
}

TEST_F(StartupHooksTest, TweenInitConfiguresThePackageAfterTheFirstScene) {
  StartupHooks hooks;
  RegisterFrameworkHooks(hooks);
  hooks.Run(StartupStage::BeforeFirstScene);
  EXPECT_FALSE(engine().tweens().initialized());

  hooks.Run(StartupStage::AfterFirstScene);
  const engine::TweenManager& tweens = engine().tweens();
  EXPECT_TRUE(tweens.initialized());
  EXPECT_FALSE(tweens.recycle_all());
  EXPECT_EQ(tweens.safe_mode(), engine::TweenManager::kDefaultSafeMode);
  EXPECT_EQ(tweens.log_behaviour(), engine::LogBehaviour::Verbose);
  EXPECT_EQ(tweens.tweener_capacity(), 200);
  EXPECT_EQ(tweens.sequence_capacity(), 10);
  // One listener remains after both stages; a second would handle each pause twice.
  EXPECT_EQ(PauseManager::OnPause().count(), 1);
}

TEST_F(StartupHooksTest, GamePauseResumesEveryTweenItFoundPaused) {
  StartupHooks hooks;
  RegisterFrameworkHooks(hooks);
  RunBothStages(hooks);
  auto running = AddTween();
  auto paused_by_game = AddTween();
  auto also_running = AddTween();
  paused_by_game.Pause();

  PauseManager::OnPause().Invoke(true);
  EXPECT_FALSE(running.IsPlaying());
  EXPECT_FALSE(also_running.IsPlaying());
  EXPECT_EQ(TweenInit::paused_tweens.size(), 3u);

  // A second pause replaces the stored list with every tween paused now.
  auto added_meanwhile = AddTween();
  PauseManager::OnPause().Invoke(true);
  // Appending to the old list would give 3 + 4 = 7 entries.
  EXPECT_EQ(TweenInit::paused_tweens.size(), 4u);

  PauseManager::OnPause().Invoke(false);
  // The list does not tell who paused a tween, so paused_by_game starts again too.
  for (const auto& tween : {running, paused_by_game, also_running, added_meanwhile}) {
    EXPECT_TRUE(tween.IsPlaying());
  }
  EXPECT_TRUE(TweenInit::paused_tweens.empty());

  // Once resumed, another resume plays nothing.
  running.Pause();
  PauseManager::OnPause().Invoke(false);
  EXPECT_FALSE(running.IsPlaying());
}

TEST_F(StartupHooksTest, ResumeWithoutAPausePlaysNothing) {
  StartupHooks hooks;
  RegisterFrameworkHooks(hooks);
  RunBothStages(hooks);
  auto paused_by_game = AddTween();
  paused_by_game.Pause();

  // Resume works from the stored list, which is empty here, and not from the tweens' own state.
  PauseManager::OnPause().Invoke(false);
  EXPECT_FALSE(paused_by_game.IsPlaying());
  EXPECT_TRUE(TweenInit::paused_tweens.empty());
}

TEST_F(StartupHooksTest, EachHookRunsAtMostOnce) {
  StartupHooks hooks;
  hooks.Add("Test.Counting", AwakeStaticAttribute{false}, &CountingHook);
  hooks.Add("Test.Guarded", AwakeStaticAttribute{true}, &GuardedHook);
  RunBothStages(hooks);
  RunBothStages(hooks);
  // "guarded" was added second but runs first, since its true flag puts it in the earlier stage.
  EXPECT_EQ(g_ran, (std::vector<std::string>{"guarded", "counting"}));

  // A hook added later still runs once at its stage's next run.
  hooks.Add("Test.Late", AwakeStaticAttribute{false}, &CountingHook);
  RunBothStages(hooks);
  RunBothStages(hooks);
  EXPECT_EQ(g_ran, (std::vector<std::string>{"guarded", "counting", "counting"}));
}

TEST_F(StartupHooksTest, AFailingHookIsLoggedAndTheNextOneRuns) {
  StartupHooks hooks;
  hooks.Add("Test.Failing", AwakeStaticAttribute{false}, &FailingHook);
  hooks.Add("Test.Counting", AwakeStaticAttribute{false}, &CountingHook);
  EXPECT_NO_THROW(hooks.Run(StartupStage::AfterFirstScene));
  EXPECT_EQ(g_ran, (std::vector<std::string>{"failing", "counting"}));
  auto entries = log.Entries(engine::LogLevel::Exception);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_NE(entries[0].message.find("hook broke"), std::string::npos);
  EXPECT_NE(entries[0].message.find("Test.Failing"), std::string::npos);
}

struct StageCase {
  const char* name;
  engine::Platform platform;
  bool before_all;
  StartupStage stage;
  // GoogleTest finds PrintTo through the argument's type and shows the name in place of raw bytes.
  friend void PrintTo(const StageCase& c, std::ostream* os) { *os << c.name; }
};

class StartupStageTest : public StartupHooksTest, public ::testing::WithParamInterface<StageCase> {
 protected:
  // GoogleTest sets the parameter before it builds the fixture, so GetParam works in the
  // constructor and the platform is set before SetUp.
  StartupStageTest() { options.platform = GetParam().platform; }
};

TEST_P(StartupStageTest, HookRunsInItsStage) {
  StartupHooks hooks;
  hooks.Add("Test.Counting", AwakeStaticAttribute{GetParam().before_all}, &CountingHook);
  EXPECT_EQ(StartupHooks::StageOf(hooks.hooks()[0]), GetParam().stage);

  const StartupStage other = GetParam().stage == StartupStage::BeforeFirstScene
                                 ? StartupStage::AfterFirstScene
                                 : StartupStage::BeforeFirstScene;
  // The wrong stage runs first to show that it neither calls the hook nor uses up its one run.
  hooks.Run(other);
  EXPECT_TRUE(g_ran.empty());
  hooks.Run(GetParam().stage);
  EXPECT_EQ(g_ran, std::vector<std::string>{"counting"});
}

// With before_all true the hook belongs to the earlier stage on Desktop and Editor alike. With
// false, Editor still gives the earlier stage, while Desktop and Android give the later one. The
// names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Platforms, StartupStageTest,
    ::testing::Values(
        StageCase{"Desktop", engine::Platform::Desktop, false, StartupStage::AfterFirstScene},
        StageCase{"Android", engine::Platform::Android, false, StartupStage::AfterFirstScene},
        StageCase{"DesktopBeforeAll", engine::Platform::Desktop, true,
                  StartupStage::BeforeFirstScene},
        StageCase{"Editor", engine::Platform::Editor, false, StartupStage::BeforeFirstScene},
        StageCase{"EditorBeforeAll", engine::Platform::Editor, true,
                  StartupStage::BeforeFirstScene}),
    [](const ::testing::TestParamInfo<StageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Kelvo::ServiceTests
