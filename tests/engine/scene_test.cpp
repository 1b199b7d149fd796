/*
 * Loads, opens, activates and unloads scenes, and checks the outcome by the exact order of lines
 * in a shared journal. SceneTest registers two layouts whose builders and Recorder components
 * write to that journal, and NoticeListener adds the scene manager's callbacks to it, so one list
 * shows building, waking, ending and notices against each other. LoadNow acts inside the call,
 * while RequestLoad waits for the next Tick. AsyncSceneTest runs an engine of its own, where an
 * operation object reports progress from tick to tick.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes down the scene manager's notices.
class NoticeListener : public Component {
 public:
  explicit NoticeListener(Journal* journal) : journal_(journal) {}
  void Loaded(Scene* scene, LoadSceneMode mode) {
    journal_->push_back("loaded " + scene->name() +
                        (mode == LoadSceneMode::Single ? " single" : " additive"));
  }
  // The previous scene is null when it was unloaded before the new one became active, as in a
  // single load; an opened or additive scene still has one to name.
  void ActiveChanged(Scene* previous, Scene* next) {
    journal_->push_back("active " + (previous ? previous->name() : std::string("none")) + " -> " +
                        next->name());
  }
  void Unloaded(Scene* scene) { journal_->push_back("unloaded " + scene->name()); }

 private:
  // Borrowed, not owned: the journal must outlive the listener, which writes to it on each notice.
  Journal* journal_;
};

class SceneTest : public EngineTest {
 protected:
  // Registering just stores the builders; they run when a load needs them. The tests start in a
  // scene named Test, which is not in the build list made here.
  SceneTest() {
    scenes().Register("Menu", 1, [this](Scene& scene) {
      journal_.push_back("building " + scene.name());
      GameObject::Create("Title")->AddComponent<Recorder>(&journal_, "title");
      GameObject::Create("Play");
      journal_.push_back("built " + scene.name());
    });
    // This builder writes nothing itself, so a journal of a Level load holds just the calls of the
    // ground component.
    scenes().Register("Level", 2, [this](Scene&) {
      GameObject::Create("Ground")->AddComponent<Recorder>(&journal_, "ground");
    });
  }
  SceneManager& scenes() { return engine_.scenes(); }

  // Children are left out, so a name missing here may mean that the object was given a parent, not
  // that it is gone.
  std::vector<std::string> RootNames(const Scene& scene) {
    std::vector<std::string> names;
    for (GameObject* root : scene.roots())
      names.push_back(root->name());
    return names;
  }
};

TEST_F(SceneTest, BuildListKnowsNamesAndIndices) {
  EXPECT_TRUE(scenes().IsRegistered("Menu"));
  EXPECT_FALSE(scenes().IsRegistered("Credits"));
  EXPECT_EQ(scenes().BuildIndexOf("Level"), 2);
  EXPECT_EQ(scenes().BuildIndexOf("Credits"), -1);
  EXPECT_EQ(scenes().NameOfBuildIndex(1), "Menu");
  EXPECT_EQ(scenes().NameOfBuildIndex(7), "");
}

TEST_F(SceneTest, LayoutObjectsWakeAfterTheBuildInsideLoadNowWithTheSceneActive) {
  Scene* menu = scenes().LoadNow("Menu");
  ASSERT_NE(menu, nullptr);
  // AddComponent ran between the two builder lines, yet the Awake comes after both: waking is held
  // back until the whole layout exists, so an Awake can find objects built after its own.
  EXPECT_THAT(journal_,
              ElementsAre("building Menu", "built Menu", "title.Awake", "title.OnEnable"));
  EXPECT_EQ(scenes().activeScene(), menu);
  EXPECT_TRUE(menu->isLoaded());
  EXPECT_EQ(menu->buildIndex(), 1);
  EXPECT_THAT(RootNames(*menu), ElementsAre("Title", "Play"));
  EXPECT_EQ(GameObject::Find("Title")->scene(), menu);
}

TEST_F(SceneTest, SingleLoadReplacesOpenScenesButKeepsPersistentObjects) {
  Scene* test = scenes().activeScene();
  GameObject* doomed = GameObject::Create("Doomed");
  doomed->AddComponent<Recorder>(&journal_, "doomed");
  GameObject* keeper = GameObject::Create("Keeper");
  keeper->AddComponent<Recorder>(&journal_, "keeper");
  GameObject* keeper_child = GameObject::Create("KeeperChild");
  keeper_child->transform().SetParent(&keeper->transform());
  // Moving the root takes its children along, and both leave the list of the scene that is about
  // to end.
  DontDestroyOnLoad(keeper);
  EXPECT_EQ(keeper->scene(), scenes().persistentScene());
  EXPECT_EQ(keeper_child->scene(), scenes().persistentScene());
  EXPECT_THAT(RootNames(*test), ElementsAre("Doomed"));
  // The raw pointer dangles once the load destroys the object; the handle turns false instead and
  // may still be asked.
  Handle<GameObject> doomed_handle = doomed;
  journal_.clear();

  Scene* level = scenes().LoadNow("Level");
  // The keeper has no line here: surviving a load brings it neither OnDisable nor a second Awake.
  EXPECT_THAT(journal_, ElementsAre("doomed.OnDisable", "doomed.OnDestroy", "ground.Awake",
                                    "ground.OnEnable"))
      << "the old scene ends before the new one is built";
  EXPECT_FALSE(doomed_handle);
  EXPECT_EQ(GameObject::Find("Keeper"), keeper);
  EXPECT_EQ(GameObject::Find("KeeperChild"), keeper_child);
  // The persistent scene exists but is not counted, so one open scene gives 1.
  EXPECT_EQ(scenes().sceneCount(), 1);
  EXPECT_EQ(scenes().GetSceneAt(0), level);
  EXPECT_EQ(scenes().GetSceneByName("Test"), nullptr);
  EXPECT_THAT(RootNames(*scenes().persistentScene()), ElementsAre("Keeper"));
}

TEST_F(SceneTest, DontDestroyOnLoadRefusesChildren) {
  LogCapture capture;
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child");
  child->transform().SetParent(&parent->transform());
  // A child cannot leave its parent's scene by itself, so the call changes nothing but the log.
  DontDestroyOnLoad(child);
  EXPECT_EQ(child->scene(), scenes().activeScene());
  EXPECT_EQ(capture.Entries(LogLevel::Warning).size(), 1u);
}

TEST_F(SceneTest, RequestedLoadHappensAtTheStartOfTheNextTick) {
  scenes().RequestLoad("Level");
  EXPECT_EQ(scenes().activeScene()->name(), "Test");
  Tick();
  EXPECT_EQ(scenes().activeScene()->name(), "Level");
  // Loaded before the start phase, so the new objects start and update in this same frame.
  EXPECT_THAT(journal_, ElementsAre("ground.Awake", "ground.OnEnable", "ground.Start",
                                    "ground.Update", "ground.LateUpdate"));
}

TEST_F(SceneTest, ANameIsFoundWithoutRegardToLetterCaseWhenNoneMatchesExactly) {
  // The second entry differs from "Level" in case alone, and a null builder is accepted for it.
  scenes().Register("level", 3, nullptr);
  EXPECT_EQ(scenes().BuildIndexOf("Level"), 2);  // the exact name first
  EXPECT_EQ(scenes().BuildIndexOf("level"), 3);
  EXPECT_EQ(scenes().BuildIndexOf("MENU"), 1);
  EXPECT_EQ(scenes().BuildIndexOf("Menus"), -1);
  // The request is matched the same way, and the loaded scene carries the registered spelling, not
  // the requested one.
  scenes().RequestLoad("menu");
  Tick();
  EXPECT_EQ(scenes().activeScene()->name(), "Menu");
}

TEST_F(SceneTest, LoadByBuildPositionHappensAtTheStartOfTheNextTick) {
  LogCapture capture;
  scenes().RequestLoad(2);
  // The unknown index is reported inside the call, before a tick, and leaves the pending request
  // for index 2 in force.
  scenes().RequestLoad(7);
  EXPECT_EQ(scenes().activeScene()->name(), "Test");
  const std::vector<LogEntry> errors = capture.Entries(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].message,
            "Scene with build index 7 couldn't be loaded because it has not been added to the "
            "build list.");
  Tick();
  EXPECT_EQ(scenes().activeScene()->name(), "Level");
  EXPECT_EQ(scenes().activeScene()->buildIndex(), 2);
  EXPECT_EQ(scenes().sceneCount(), 1) << "a single load, the others unloaded";
  EXPECT_THAT(journal_, ElementsAre("ground.Awake", "ground.OnEnable", "ground.Start",
                                    "ground.Update", "ground.LateUpdate"));
}

TEST_F(SceneTest, NoticesFollowLoadsActivationAndUnloads) {
  auto* listener = GameObject::Create("Listener")->AddComponent<NoticeListener>(&journal_);
  // Without this the listener would end with the Test scene in the first load and miss the notices
  // that follow.
  DontDestroyOnLoad(&listener->gameObject());
  scenes().OnSceneLoaded({listener, &NoticeListener::Loaded});
  scenes().OnActiveSceneChanged({listener, &NoticeListener::ActiveChanged});
  scenes().OnSceneUnloaded({listener, &NoticeListener::Unloaded});

  scenes().LoadNow("Level");
  scenes().LoadNow("Menu", LoadSceneMode::Additive);
  EXPECT_EQ(scenes().activeScene()->name(), "Level") << "an additive load leaves the active scene";
  EXPECT_TRUE(scenes().SetActiveScene(scenes().GetSceneByName("Menu")));
  // The persistent scene refuses to become active, and the refusal sends no notice: the journal
  // below ends with the change to Menu.
  EXPECT_FALSE(scenes().SetActiveScene(scenes().persistentScene()));

  // In a single load the order is unload, build and wake, loaded, then active. Test is already
  // gone when Level takes over, hence "none". The additive load sends no active notice until
  // SetActiveScene asks for one.
  EXPECT_THAT(journal_,
              ElementsAre("unloaded Test", "ground.Awake", "ground.OnEnable", "loaded Level single",
                          "active none -> Level", "building Menu", "built Menu", "title.Awake",
                          "title.OnEnable", "loaded Menu additive", "active Level -> Menu"));
}

// An editor's open scene is active before it is built; the load then builds it in place, with
// what was made in it meanwhile, and does not announce it a second time.
TEST_F(SceneTest, AnOpenedSceneIsActiveBeforeItsBuildAndIsBuiltInPlace) {
  auto* listener = GameObject::Create("Listener")->AddComponent<NoticeListener>(&journal_);
  DontDestroyOnLoad(&listener->gameObject());
  scenes().OnSceneLoaded({listener, &NoticeListener::Loaded});
  scenes().OnActiveSceneChanged({listener, &NoticeListener::ActiveChanged});
  scenes().OnSceneUnloaded({listener, &NoticeListener::Unloaded});

  // Opening makes the scene current without running its builder, so objects can be created in it
  // before its layout exists.
  Scene* open = scenes().Open("Menu");
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(scenes().activeScene(), open);
  EXPECT_FALSE(open->isLoaded());
  EXPECT_EQ(open->buildIndex(), 1);
  EXPECT_FALSE(scenes().SetActiveScene(open)) << "not loaded yet";
  EXPECT_EQ(GameObject::Create("Service")->scene(), open);

  // The same pointer comes back, so what was held since Open() stays valid through the build.
  EXPECT_EQ(scenes().LoadNow("Menu"), open);
  EXPECT_TRUE(open->isLoaded());
  // Service stands first because it was made between the opening and the build, and roots keep
  // their order of creation.
  EXPECT_THAT(RootNames(*open), ElementsAre("Service", "Title", "Play"));
  EXPECT_EQ(scenes().sceneCount(), 1) << "the fixture's scene went";
  // The change of the active scene is announced by Open(), while Test still exists, so the notice
  // can name it. The load then unloads Test before the builder runs.
  EXPECT_THAT(journal_,
              ElementsAre("active Test -> Menu", "unloaded Test", "building Menu", "built Menu",
                          "title.Awake", "title.OnEnable", "loaded Menu single"));

  // Another scene loaded instead drops the open one with what it holds.
  journal_.clear();
  scenes().Open("Menu");
  GameObject::Create("Stray");
  scenes().LoadNow("Level");
  EXPECT_EQ(GameObject::Find("Stray"), nullptr);
  EXPECT_EQ(scenes().activeScene()->name(), "Level");
  EXPECT_EQ(scenes().sceneCount(), 1);

  LogCapture capture;
  // An unknown name opens nothing and leaves an error in the log.
  EXPECT_EQ(scenes().Open("Credits"), nullptr);
  EXPECT_TRUE(capture.Contains(
      "Scene 'Credits' couldn't be opened because it has not been added to the build list."));
}

TEST_F(SceneTest, EachChangeOfTheActiveSceneIsLoggedWithItsBuildPosition) {
  LogCapture capture;
  scenes().LoadNow("Level");
  scenes().LoadNow("Menu", LoadSceneMode::Additive);  // not active: no line
  scenes().SetActiveScene(scenes().GetSceneByName("Menu"));
  scenes().SetActiveScene(scenes().GetSceneByName("Menu"));  // already active: no line
  // A scene made by hand has no place in the build list, and its log line says so where the others
  // give a number.
  scenes().SetActiveScene(scenes().CreateScene("Scratch"));

  std::vector<std::string> lines;
  for (const LogEntry& entry : capture.Entries(LogLevel::Info))
    lines.push_back(entry.message);
  EXPECT_THAT(lines, ElementsAre("scene Level is active (build position 2)",
                                 "scene Menu is active (build position 1)",
                                 "scene Scratch is active (not in the build list)"));
}

TEST_F(SceneTest, NewObjectsGoIntoTheActiveScene) {
  scenes().LoadNow("Menu", LoadSceneMode::Additive);
  Scene* test = scenes().GetSceneByName("Test");
  Scene* menu = scenes().GetSceneByName("Menu");
  // An additive load does not change the active scene, so new objects still go to Test here.
  EXPECT_EQ(GameObject::Create("First")->scene(), test);
  scenes().SetActiveScene(menu);
  GameObject* second = GameObject::Create("Second");
  EXPECT_EQ(second->scene(), menu);
  EXPECT_THAT(RootNames(*menu), ElementsAre("Title", "Play", "Second"));
  EXPECT_EQ(scenes().sceneCount(), 2);

  // A child takes its parent's scene.
  second->transform().SetParent(&GameObject::Find("First")->transform());
  EXPECT_EQ(second->scene(), test);
  // Second left this list because it changed scene; in Test it is a child of First and no root
  // there either.
  EXPECT_THAT(RootNames(*menu), ElementsAre("Title", "Play"));
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndLoadsNothing) {
  LogCapture capture;
  Scene* before = scenes().activeScene();
  EXPECT_EQ(scenes().LoadNow("Credits"), nullptr);
  scenes().RequestLoad("Credits");
  Tick();
  EXPECT_EQ(scenes().activeScene(), before);
  EXPECT_EQ(scenes().sceneCount(), 1);
  std::vector<LogEntry> errors = capture.Entries(LogLevel::Error);
  // One error for LoadNow and one for the request; the tick in between does not add a third.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].message,
            "Scene 'Credits' couldn't be loaded because it has not been added to the build list.");
}

TEST_F(SceneTest, LayoutThatThrowsIsLoggedAndTheSceneStillLoads) {
  LogCapture capture;
  // The exception leaves the builder after an object was made, so the test can see that the
  // partial layout is kept and its component still wakes, starts and updates.
  scenes().Register("Broken", 3, [this](Scene&) {
    GameObject::Create("Built")->AddComponent<Recorder>(&journal_, "built");
    throw std::runtime_error("bad layout");
  });
  scenes().RequestLoad("Broken");
  Tick();
  ASSERT_NE(scenes().activeScene(), nullptr);
  EXPECT_EQ(scenes().activeScene()->name(), "Broken");
  EXPECT_TRUE(capture.Contains("runtime_error: bad layout"));
  // If the world still counted as under construction after the exception, components added later
  // would have their waking held back.
  EXPECT_FALSE(engine_.world().constructing());

  GameObject* later = GameObject::Create("Later");
  EXPECT_EQ(later->scene(), scenes().activeScene()) << "no scene is left half-built";
  later->AddComponent<Recorder>(&journal_, "later");
  // The last two lines come without a tick after them: outside a build, AddComponent runs Awake
  // and OnEnable at once.
  EXPECT_THAT(journal_, ElementsAre("built.Awake", "built.OnEnable", "built.Start", "built.Update",
                                    "built.LateUpdate", "later.Awake", "later.OnEnable"));
}

TEST_F(SceneTest, LoadAfterAPendingDestroyIsSafe) {
  GameObject* doomed = GameObject::Create("Doomed");
  auto* part = doomed->AddComponent<Recorder>(&journal_, "doomed");
  // Both the component and its object are queued for the end of the frame, so three paths lead to
  // the same OnDestroy: two queued calls and the load.
  Destroy(part);
  Destroy(doomed);
  scenes().LoadNow("Level");  // ends the doomed object before the frame's flush
  Tick();
  EXPECT_EQ(journal_.front(), "doomed.Awake");
  // The flush in Tick() has to pass over what the load already ended, or this count would exceed
  // one.
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "doomed.OnDestroy"), 1);
}

TEST_F(SceneTest, LoadRequestedFromAnUpdateReplacesTheSceneNextFrame) {
  class Loader : public Component {
   protected:
    // The request is made in the first tick and carried out at the start of the second, so the
    // object making it finishes its own frame undisturbed.
    void Update() override { Engine::Get().scenes().RequestLoad("Menu"); }
  };
  GameObject::Create("Loader")->AddComponent<Loader>();
  Tick();
  EXPECT_EQ(scenes().activeScene()->name(), "Test");
  Tick();
  EXPECT_EQ(scenes().activeScene()->name(), "Menu");
  EXPECT_EQ(GameObject::Find("Loader"), nullptr);
}

// Loads a scene at once from its second Update.
class ImmediateLoader : public Component {
 protected:
  void Update() override {
    // The first update passes quietly so that the other objects start and settle. The counter then
    // runs past 2, which keeps the load to a single time.
    if (++updates_ == 2)
      Engine::Get().scenes().LoadNow("Level");
  }

 private:
  int updates_ = 0;
};

TEST_F(SceneTest, LoadNowDuringUpdatesEndsTheOldSceneSafely) {
  // Created first, the loader updates before the recorders, so the load falls in the middle of the
  // frame's walk, with updates of Early and Late still to come.
  GameObject* loader = GameObject::Create("Loader");
  loader->AddComponent<ImmediateLoader>();
  // The loader has to survive its own load, as it is still inside Update when the old scene ends.
  DontDestroyOnLoad(loader);
  GameObject::Create("Early")->AddComponent<Recorder>(&journal_, "early");
  GameObject::Create("Late")->AddComponent<Recorder>(&journal_, "late");
  GameObject* keeper = GameObject::Create("Keeper");
  keeper->AddComponent<Recorder>(&journal_, "keeper");
  DontDestroyOnLoad(keeper);
  Tick();
  journal_.clear();

  Tick();
  EXPECT_EQ(scenes().activeScene()->name(), "Level");
  // Roots end in reverse order; the ended objects take no more calls this frame, the new ones
  // start after its LateUpdate walk, and the survivor updates once.
  EXPECT_THAT(journal_, ElementsAre("late.OnDisable", "late.OnDestroy", "early.OnDisable",
                                    "early.OnDestroy", "ground.Awake", "ground.OnEnable",
                                    "keeper.Update", "keeper.LateUpdate", "ground.Start"));
  journal_.clear();
  Tick();
  // By now the new object is an ordinary member of the frame: its Start is behind it, and both
  // Updates come before either LateUpdate.
  EXPECT_THAT(journal_, ElementsAre("keeper.Update", "ground.Update", "keeper.LateUpdate",
                                    "ground.LateUpdate"));
}

}  // namespace
}  // namespace engine::testing

namespace {

// The engine is booted here directly, with a scene that has no builder, so Boot is the active
// scene when a test begins.
class AsyncSceneTest : public testing::Test {
 protected:
  AsyncSceneTest() {
    engine_.scenes().Register("Boot", 0, nullptr);
    engine_.scenes().Register("Level", 1,
                              [](engine::Scene&) { engine::GameObject::Create("LevelObject"); });
    engine_.Boot("Boot");
  }
  engine::Engine engine_;
};

TEST_F(AsyncSceneTest, LoadAdvancesEachFrameAndActivatesAtTheEnd) {
  auto operation = engine_.scenes().LoadSceneAsync("Level");
  ASSERT_TRUE(operation);
  std::vector<float> progress{operation->progress()};
  while (!operation->isDone()) {
    engine_.Tick(0.1);
    progress.push_back(operation->progress());
  }
  // One value is taken before the first tick and one after each of three ticks. A tick adds 0.3;
  // the third would reach 0.9, but activation is allowed, so it finishes in that same tick and
  // reads 1.
  EXPECT_THAT(progress,
              testing::ElementsAre(0.0f, testing::FloatEq(0.3f), testing::FloatEq(0.6f), 1.0f));
  EXPECT_EQ(engine_.scenes().activeScene()->name(), "Level");
  EXPECT_NE(engine::GameObject::Find("LevelObject"), nullptr);
  EXPECT_EQ(engine_.scenes().GetSceneByName("Boot"), nullptr);
}

TEST_F(AsyncSceneTest, HeldActivationStopsAtNinetyPercent) {
  auto operation = engine_.scenes().LoadSceneAsync("Level", engine::LoadSceneMode::Additive);
  // This must be set before the third tick, which would otherwise activate the scene.
  operation->allowSceneActivation = false;
  // Three ticks reach 0.9 and the other three show that it stays there.
  for (int i = 0; i < 6; ++i)
    engine_.Tick(0.1);
  EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
  EXPECT_FALSE(operation->isDone());
  operation->allowSceneActivation = true;
  engine_.Tick(0.1);
  EXPECT_TRUE(operation->isDone());
  // Additive: the boot scene stays active and both are open.
  EXPECT_EQ(engine_.scenes().activeScene()->name(), "Boot");
  EXPECT_EQ(engine_.scenes().sceneCount(), 2);
}

TEST_F(AsyncSceneTest, UnknownSceneCannotStart) {
  engine::LogCapture log;
  // A load that cannot start gives an empty operation, so callers must test it before asking for
  // progress. CanLoad answers the same question beforehand.
  EXPECT_FALSE(engine_.scenes().LoadSceneAsync("Nowhere"));
  EXPECT_FALSE(engine_.scenes().CanLoad("Nowhere"));
  EXPECT_TRUE(engine_.scenes().CanLoad("Level"));
  EXPECT_TRUE(log.Contains("Scene 'Nowhere' couldn't be loaded"));
}

TEST_F(AsyncSceneTest, EmptySceneTakesOverWhenTheActiveOneUnloads) {
  engine::Scene* empty = engine_.scenes().CreateScene("None");
  ASSERT_NE(empty, nullptr);
  // A name already open is refused, which keeps GetSceneByName unambiguous.
  EXPECT_EQ(engine_.scenes().CreateScene("None"), nullptr);
  std::vector<std::string> changes;
  engine_.scenes().OnActiveSceneChanged(
      engine::Callback<void(engine::Scene*, engine::Scene*)>::FromLambda(
          [&](engine::Scene*, engine::Scene* next) { changes.push_back(next->name()); }));
  // Unloading is carried out by the next tick; until then the operation exists but is not done.
  auto unload = engine_.scenes().UnloadSceneAsync(engine_.scenes().activeScene());
  ASSERT_TRUE(unload);
  EXPECT_FALSE(unload->isDone());
  engine_.Tick(0.1);
  EXPECT_TRUE(unload->isDone());
  // Creating the empty scene did not activate it. It takes over because it is the one left open,
  // and the change is announced once.
  EXPECT_EQ(engine_.scenes().activeScene(), empty);
  EXPECT_THAT(changes, testing::ElementsAre("None"));
  // The persistent scene cannot be unloaded, so no operation is given.
  EXPECT_FALSE(engine_.scenes().UnloadSceneAsync(engine_.scenes().persistentScene()));
}

}  // namespace
