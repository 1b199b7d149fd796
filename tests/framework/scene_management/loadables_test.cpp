// Loadable work run behind the dark screen of a switch, its progress and waiting message, and the
// loadable's own rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/ui/graphic.h"
#include "framework/game/background_process.h"
#include "framework/localization/current_language.h"
#include "framework/scene_management/loadable_object.h"
#include "framework/scene_management/service_message.h"
#include "tests/framework/scene_management/scene_switch_fixture.h"

namespace Kelvo::SceneSwitchTests {
namespace {

// Work of `steps` frames; each step notes itself, with the cover's opacity, and sets the
// progress to `progress_per_step` times the steps done.
class StepWork : public LoadableObject {
 public:
  // The note may be null, as in the tests that never run the work; it is checked before each call.
  StepWork(std::string id, int steps, float progress_per_step, std::function<void(int)> note)
      : LoadableObject(std::move(id)),
        steps_(steps),
        per_step_(progress_per_step),
        note_(std::move(note)) {}

  float progress() override { return progress_; }
  // Public so that a test can tell how far the work got, or that it never ran (0).
  int done_steps = 0;

 protected:
  // The routine keeps a bare pointer to this object, so the object has to outlive it; the tests
  // hold their work in a shared_ptr.
  engine::Routine GetInstruction() override { return Work(this); }

 private:
  static engine::Routine Work(StepWork* self) {
    for (int i = 1; i <= self->steps_; ++i) {
      self->done_steps = i;
      // Set before the note and the yield, so whoever reads the progress after a step sees that
      // step counted: with 0.25 a step, 0.5 after the second.
      self->progress_ = self->per_step_ * i;
      if (self->note_)
        self->note_(i);
      // The last step yields too, so work of 3 steps ends when it is resumed a fourth time.
      co_yield nullptr;
    }
  }

  int steps_;
  float per_step_;
  std::function<void(int)> note_;
  float progress_ = 0;
};

// Work that fails in its second frame.
class FailingWork : public LoadableObject {
 public:
  FailingWork() : LoadableObject("failing") {}
  float progress() override { return 0; }

 protected:
  engine::Routine GetInstruction() override { return Fail(); }

 private:
  // The yield puts the failure in a resumed frame and not in the call that starts the work.
  static engine::Routine Fail() {
    co_yield nullptr;
    throw std::runtime_error("download broke");
  }
};

class Loadables : public SceneSwitchTest {
 protected:
  // The note writes lines such as "texts step 1 at 1", where the last number is the cover's
  // opacity. It captures the fixture by pointer, so the work must not run once the test is over.
  std::shared_ptr<StepWork> Work(const std::string& id, int steps, float per_step = 0.25f) {
    return std::make_shared<StepWork>(id, steps, per_step, [this, id](int step) {
      Note(id + " step " + std::to_string(step) + " at " + Num(ServiceFade::alpha()));
    });
  }
};

TEST_F(Loadables, QueuedWorkRunsBehindTheDarkScreenBeforeTheLoad) {
  Boot();
  auto work = Work("texts", 3, 1.0f / 3);
  work->LoadForNextScene();
  Switch("Scene1");
  // The work reports 1/3, 2/3 and 1 while the screen shows 0.1, 0.2 and 0.3, held back by the
  // limit per frame. The count starts again at 0.1 in frame 10 for the scene load, and the steps
  // run at opacity 1, behind a fully dark screen.
  Tick(18);
  // The shown progress follows the work by at most one frame's time (0.1) a step; the runner
  // waits a frame after the work before the scene load starts.
  EXPECT_EQ(journal,
            (Lines{"+0 request Scene1", "+1 dark", "+6 obscured", "+6 progress 0.01",
                   "+6 progress 0", "+6 texts step 1 at 1", "+6 progress 0.1",
                   "+7 texts step 2 at 1", "+7 progress 0.2", "+8 texts step 3 at 1",
                   "+8 progress 0.3", "+10 progress 0.1", "+11 progress 0.4", "+12 progress 0.7",
                   "+13 active Scene1", "+13 progress 1", "+13 idle", "+18 visible"}));
  EXPECT_TRUE(work->isDone());
  EXPECT_TRUE(SceneLoaderBase::loaddable_list.empty());
}

TEST_F(Loadables, ADownloadOfKnownSizeShowsItsBytesWithTheWaitingMessage) {
  Boot();
  auto work = Work("update", 2, 0.5f);
  // 3 * 1024 * 1024 bytes, so the amounts are written in Mb: the progress of 0.5 gives 1.5/3 and
  // that of 1 gives 3/3.
  work->content_length = 3145728;
  work->LoadForNextScene();
  Switch("Scene1");
  Tick(7);
  ServiceMessage* message = ServiceMessage::agent();
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->gameObject().activeSelf());
  EXPECT_EQ(message->message->text, "1.5/3 Mb  Please wait, the update is downloading.");
  EXPECT_EQ(message->message->alignment, engine::TextAnchor::UpperRight);
  const engine::RectTransform& rect = *message->gameObject().rectTransform();
  EXPECT_EQ(rect.pivot, (engine::Vector2{0.5f, 0}));
  EXPECT_EQ(rect.anchorMin, (engine::Vector2{0.5f, 0}));
  EXPECT_EQ(rect.anchorMax, (engine::Vector2{0.5f, 0}));
  Tick();
  EXPECT_EQ(message->message->text, "3/3 Mb  Please wait, the update is downloading.");
  Tick();  // the runner ends and hides its message
  EXPECT_FALSE(message->gameObject().activeSelf());
  Settle();
  EXPECT_EQ(ActiveScene(), "Scene1");
}

// Creates the message directly, without a loadable, so no amounts stand before the sentence. The
// text comes back through the argument and begins with the space that parts it from such amounts.
TEST_F(Loadables, TheWaitingMessageIsInRussianForRussianPlayers) {
  Boot();
  Languages::SetCurrentLanguage(Languages::Russian);
  std::string text;
  ServiceMessage* message = SceneLoaderBase::CreateUpdateMessage(text);
  EXPECT_EQ(text, " Пожалуйста, подождите, скачивается обновление.");
  EXPECT_EQ(message->message->text, text);
  EXPECT_TRUE(message->gameObject().activeSelf());
}

// The queue compares identifiers, not objects: the second work is another object, yet it is
// neither listed nor run.
TEST_F(Loadables, TheSecondLoadableWithAnIdentifierIsIgnored) {
  Boot();
  auto first = Work("same", 1);
  auto second = Work("same", 1);
  first->LoadForNextScene();
  second->LoadForNextScene();
  EXPECT_EQ(SceneLoaderBase::loaddable_list.size(), 1u);
  Switch("Scene1");
  Settle();
  EXPECT_TRUE(first->isDone());
  EXPECT_EQ(second->done_steps, 0);
}

TEST_F(Loadables, AStartedLoadableCannotBeQueuedAgain) {
  Boot();
  auto work = Work("started", 2);
  // Starts the work at once and lists it in async_load_objects, which is a separate list from the
  // queue for the next switch.
  work->LoadAsync();
  work->LoadForNextScene();
  EXPECT_EQ(log.Count("LoadableObject already loaded, but you try call LoadForNextScene()."), 1);
  EXPECT_TRUE(SceneLoaderBase::loaddable_list.empty());
  EXPECT_EQ(LoadableObject::async_load_objects.size(), 1u);
  Tick(3);
  EXPECT_TRUE(work->isDone());
  EXPECT_TRUE(LoadableObject::async_load_objects.empty());
}

// The work must outlast a switch for this to show anything. Twelve steps do: the first runs in the
// call, the others one a frame, so the last falls in frame 11.
TEST_F(Loadables, TheSwitchWaitsForWorkStartedInTheBackground) {
  Boot();
  auto work = Work("background", 12, 1.0f / 12);
  work->LoadOnZeroScene();  // outside the boot scene: queued and started at once
  EXPECT_EQ(work->done_steps, 1);
  Switch("Scene1");
  // Step 1 ran before the switch and nine frames add nine more. A switch without work has its new
  // scene active after nine frames, while this one still shows MainMenu.
  Tick(9);
  EXPECT_EQ(work->done_steps, 10);
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(ActiveScene(), "MainMenu");
  Settle();
  EXPECT_EQ(work->done_steps, 12);
  EXPECT_EQ(ActiveScene(), "Scene1");
  // Each step ran once, in the background routine, while the runner waited for it.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "+11 background step 12 at 1"), 1);
}

TEST_F(Loadables, InTheBootSceneLoadOnZeroSceneWaitsForTheFirstSwitch) {
  Boot("InitScene");
  auto work = Work("boot", 1);
  // The same call that starts work at once in other scenes only queues it here, so no step has run
  // yet.
  work->LoadOnZeroScene();
  EXPECT_EQ(work->done_steps, 0);
  EXPECT_EQ(SceneLoaderBase::loaddable_list.size(), 1u);
  Tick();  // the splash routine asks for the first scene at the end of the first frame
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu");
  EXPECT_TRUE(work->isDone());
}

TEST_F(Loadables, RemovedDuringASwitchTheLoadableIsMarkedDoneAndSkipped) {
  Boot();
  auto first = Work("first", 3);
  auto removed = Work("removed", 3);
  first->LoadForNextScene();
  removed->LoadForNextScene();
  Switch("Scene1");
  // Far enough for the first work to be running while the second still waits its turn.
  Tick(7);
  SceneLoaderBase::RemoveLoadable(removed);
  EXPECT_TRUE(removed->isDone());
  // During a switch the entry stays in the list and the done mark makes the runner pass over it;
  // the list is emptied when the switch is over.
  EXPECT_EQ(SceneLoaderBase::loaddable_list.size(), 2u);
  Settle();
  EXPECT_EQ(removed->done_steps, 0);
  EXPECT_TRUE(SceneLoaderBase::loaddable_list.empty());
  EXPECT_EQ(ActiveScene(), "Scene1");

  // Outside a switch it also leaves the list.
  auto later = Work("later", 1);
  later->LoadForNextScene();
  // Removal also works by identifier, without the object at hand.
  SceneLoaderBase::RemoveLoadable(std::string("later"));
  EXPECT_TRUE(SceneLoaderBase::loaddable_list.empty());
  EXPECT_TRUE(later->isDone());
}

// The process is never started by hand. Each switch asks whether the work is needed for its
// target: Scene1 leaves it untouched, Scene2 runs it.
TEST_F(Loadables, ALoadableNeededForParticularScenesJoinsOnlyTheirSwitches) {
  Boot();
  BackgroundProcess process(Work("for scene 2", 1));
  process.SetNecessaryFor({Scenes::Scene2});
  Switch("Scene1");
  Settle();
  EXPECT_FALSE(process.loadable->isDone());
  Switch("Scene2");
  Settle();
  EXPECT_TRUE(process.loadable->isDone());
  // Done, it leaves the offer list at the next walk.
  Switch("MainMenu");
  Settle();
  EXPECT_EQ(SceneLoaderBase::FindOffer<LoadableObject>(), nullptr);
}

TEST_F(Loadables, AnAbortedLoadableStopsAndNoLongerHoldsASwitch) {
  Boot();
  auto work = Work("aborted", 10);
  work->LoadOnZeroScene();
  Tick(2);
  // Finds the work by its identifier, marks it done and takes it off both lists, so the next
  // switch has nothing to wait for.
  BackgroundProcess::Abort("aborted");
  EXPECT_TRUE(work->isDone());
  EXPECT_TRUE(LoadableObject::async_load_objects.empty());
  EXPECT_TRUE(SceneLoaderBase::loaddable_list.empty());
  Switch("Scene1");
  Tick(9);
  // One step in the call and two in the ticks before the abort; the nine frames since have added
  // none.
  EXPECT_EQ(work->done_steps, 3);
  EXPECT_EQ(ActiveScene(), "Scene1");  // on the frames of a switch without work
}

TEST_F(Loadables, AWrappedRoutineRunsOnceAndReportsASawToothOfGameTime) {
  Boot();
  int runs = 0;
  // The counter is a parameter because a coroutine copies its parameters into its own frame, while
  // a lambda's captures stay in the lambda object and would be lost with it.
  auto count = [](int* counter) -> engine::Routine {
    ++*counter;
    co_yield nullptr;
  };
  BackgroundProcess process(count(&runs), "wrapped");
  process.SetNecessaryAll();
  process.Start();
  EXPECT_EQ(runs, 1);
  Tick(10);  // 1 s of game time
  // The progress grows by 0.3 a second and starts over at 1. The routine itself yields once and is
  // long finished by now, so this number says nothing about how far the work is.
  EXPECT_NEAR(process.loadable->progress(), 0.3f, 1e-5);
  Tick(30);  // 4 s: 1.2 wraps to 0.2
  EXPECT_NEAR(process.loadable->progress(), 0.2f, 1e-5);
  Switch("Scene1");
  Settle();
  // The switch takes the process as already started and does not run the routine a second time.
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(process.loadable->isDone());
}

// The runner catches what the work throws, logs it once and goes on, so a failed download costs
// its result but not the scene change.
TEST_F(Loadables, AFailingWorkIsLoggedAndTheLoadableEndsDone) {
  Boot();
  auto failing = std::make_shared<FailingWork>();
  failing->LoadForNextScene();
  Switch("Scene1");
  Settle();
  EXPECT_EQ(log.Count("SceneResourcesLoader"), 1);
  EXPECT_TRUE(failing->isDone());
  EXPECT_EQ(ActiveScene(), "Scene1");
}

// Here the background routine meets the exception, in the frame after the call. It has to mark the
// work done and unlist it, or the switch would wait for good.
TEST_F(Loadables, WorkThatFailedInTheBackgroundDoesNotHoldTheSwitch) {
  Boot();
  auto failing = std::make_shared<FailingWork>();
  failing->LoadOnZeroScene();  // queued and started at once
  Switch("Scene1");
  Settle();
  EXPECT_EQ(log.Count("download broke"), 1);
  EXPECT_TRUE(failing->isDone());
  EXPECT_TRUE(LoadableObject::async_load_objects.empty());
  EXPECT_EQ(ActiveScene(), "Scene1");
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
}

struct BytesCase {
  long long current;
  long long total;
  const char* text;
  friend void PrintTo(const BytesCase& c, std::ostream* out) {
    *out << c.current << " of " << c.total << " bytes";
  }
};

class BytesToString : public ::testing::TestWithParam<BytesCase> {};

// The total alone picks the unit, and both amounts are divided by it.
TEST_P(BytesToString, WritesBothAmountsInTheTotalsUnit) {
  EXPECT_EQ(LoadableObject::BytesToString(GetParam().current, GetParam().total), GetParam().text);
}

// The unit changes exactly at a power of 1024: 1023 is still bytes, 1024 is 1 Kb. Amounts keep at
// most two decimals: 1000 / 1024 = 0.977 gives 0.98 and 3000 / 1024 = 2.930 gives 2.93. The halves
// 0.125 and 0.375 become 0.12 and 0.38, each going to the even digit.
INSTANTIATE_TEST_SUITE_P(
    Amounts, BytesToString,
    ::testing::Values(BytesCase{512, 512, "512/512 b"}, BytesCase{1024, 2048, "1/2 Kb"},
                      BytesCase{1572864, 3145728, "1.5/3 Mb"}, BytesCase{0, 0, "0/0 b"},
                      BytesCase{1, 1023, "1/1023 b"}, BytesCase{1024, 1024, "1/1 Kb"},
                      BytesCase{1048576, 1048576, "1/1 Mb"},
                      BytesCase{1073741824, 1073741824, "1/1 Gb"},
                      BytesCase{1000, 3000, "0.98/2.93 Kb"},
                      // Halves round to even.
                      BytesCase{128, 1024, "0.12/1 Kb"}, BytesCase{384, 1024, "0.38/1 Kb"},
                      // Past gigabytes the amounts stay in gigabytes.
                      BytesCase{1099511627776, 1099511627776, "1024/1024 Gb"}));

// Without a size the string is empty, not "0/0 b". With 2048 bytes and no step run the progress is
// 0, hence "0/2 Kb".
TEST(LoadableBytes, NoContentLengthMeansNoText) {
  StepWork work("plain", 1, 0.5f, nullptr);
  EXPECT_EQ(work.GetProgressBytesString(), "");
  work.content_length = 2048;
  EXPECT_EQ(work.GetProgressBytesString(), "0/2 Kb");
}

struct UrlCase {
  const char* identifier;
  bool valid;
  friend void PrintTo(const UrlCase& c, std::ostream* out) { *out << '"' << c.identifier << '"'; }
};

class IsValidURL : public ::testing::TestWithParam<UrlCase> {};

TEST_P(IsValidURL, AcceptsOnlyWellFormedAbsoluteHttpsAddresses) {
  // The identifier doubles as the address, so the work is built for its name alone and never run.
  StepWork work(GetParam().identifier, 1, 0, nullptr);
  EXPECT_EQ(work.IsValidURL(), GetParam().valid) << GetParam().identifier;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, IsValidURL,
    ::testing::Values(UrlCase{"https://example.com", true},
                      UrlCase{"https://example.com/texts/en.json?v=3#top", true},
                      UrlCase{"https://cdn.example.com:8443/a%20b", true},
                      UrlCase{"HTTPS://example.com/x", true},
                      UrlCase{"https://user@example.com/x", true},
                      UrlCase{"http://example.com", false}, UrlCase{"ftp://example.com", false},
                      UrlCase{"https://", false}, UrlCase{"https:///path", false},
                      UrlCase{"https://exa mple.com", false}, UrlCase{"example.com/a", false},
                      UrlCase{"/texts/en.json", false}, UrlCase{"", false},
                      UrlCase{"texts", false}));

TEST(IsValidURLLength, AnAddressOfFiftyThousandCharactersIsChecked) {
  // As long as a text path in the settings record may be: checked without overflowing the stack.
  StepWork valid("https://kelvo.example/" + std::string(50'000, 'a'), 1, 0, nullptr);
  EXPECT_TRUE(valid.IsValidURL());
  // The one bad character comes last, so the check has to go through the whole address to find it.
  StepWork invalid("https://kelvo.example/" + std::string(50'000, 'a') + " ", 1, 0, nullptr);
  EXPECT_FALSE(invalid.IsValidURL());
}

}  // namespace
}  // namespace Kelvo::SceneSwitchTests
