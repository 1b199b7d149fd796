#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "tests/engine/engine_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class TimeTest : public EngineTest {};

TEST_F(TimeTest, TenFramesOfATenthMakeExactlyOneSecond) {
  EXPECT_EQ(Time::time(), 0.0);
  EXPECT_EQ(Time::frameCount(), 0);
  Tick(10);
  EXPECT_EQ(Time::time(), 1.0);
  EXPECT_EQ(Time::unscaledTime(), 1.0);
  EXPECT_EQ(Time::realtimeSinceStartup(), 1.0);
  EXPECT_EQ(Time::deltaTime(), 0.1);
  EXPECT_EQ(Time::unscaledDeltaTime(), 0.1);
  EXPECT_EQ(Time::frameCount(), 10);
  EXPECT_EQ(engine_.clock().time_us(), 1'000'000);
}

TEST_F(TimeTest, TimeScaleSlowsAndFreezesGameTimeOnly) {
  Tick(10);
  Time::setTimeScale(0.5);
  Tick(2);
  EXPECT_EQ(Time::deltaTime(), 0.05);
  EXPECT_EQ(Time::unscaledDeltaTime(), 0.1);
  EXPECT_EQ(Time::time(), 1.1);
  EXPECT_EQ(Time::unscaledTime(), 1.2);

  Time::setTimeScale(0);
  Tick(5);
  EXPECT_EQ(Time::timeScale(), 0.0);
  EXPECT_EQ(Time::deltaTime(), 0.0);
  EXPECT_EQ(Time::time(), 1.1) << "game time stands still";
  EXPECT_EQ(Time::unscaledTime(), 1.7) << "real time goes on";
  EXPECT_EQ(Time::frameCount(), 17);

  Time::setTimeScale(-3);
  EXPECT_EQ(Time::timeScale(), 0.0) << "a negative scale is no scale";
}

TEST_F(TimeTest, RunForTicksUntilTheRealTimeHasPassed) {
  engine_.RunFor(1.0, 0.1);
  EXPECT_EQ(Time::frameCount(), 10);
  engine_.RunFor(1.0);
  EXPECT_EQ(Time::frameCount(), 70);
}

Routine NoteEachFrame(Journal* journal) {
  while (true) {
    co_yield nullptr;
    journal->push_back("routine");
  }
}

Routine NoteEachEndOfFrame(Journal* journal) {
  while (true) {
    co_yield WaitForEndOfFrame();
    journal->push_back("end of frame");
  }
}

// Notes its hooks and, in its second Update, destroys a target.
class PhaseProbe : public Component {
 public:
  PhaseProbe(Journal* journal, GameObject* target) : journal_(journal), target_(target) {}

 protected:
  void Start() override {
    journal_->push_back(Input::Current().GetKeyDown(KeyCode::Space) ? "start, key down" : "start");
    StartCoroutine(NoteEachFrame(journal_));
    StartCoroutine(NoteEachEndOfFrame(journal_));
  }
  void Update() override {
    journal_->push_back("update");
    if (++updates_ == 2)
      Destroy(target_.get());
  }
  void LateUpdate() override { journal_->push_back("late update"); }

 private:
  Journal* journal_;
  Handle<GameObject> target_;
  int updates_ = 0;
};

TEST_F(TimeTest, FramePhasesRunInTheDocumentedOrder) {
  GameObject* target = GameObject::Create("Target");
  target->AddComponent<Recorder>(&journal_, "target");
  target->GetComponent<Recorder>()->set_enabled(false);
  engine_.scenes().Register("Probe", 1, [this, target](Scene&) {
    GameObject::Create("Probe")->AddComponent<PhaseProbe>(&journal_, target);
  });
  DontDestroyOnLoad(target);
  engine_.scenes().RequestLoad("Probe");
  engine_.input().PressKey(KeyCode::Space);
  journal_.clear();

  Tick();
  // The scene loads and the key goes down before the start phase.
  EXPECT_THAT(journal_, ElementsAre("start, key down", "update", "late update", "end of frame"));
  journal_.clear();

  Tick();
  EXPECT_THAT(journal_,
              ElementsAre("update", "routine", "late update", "end of frame", "target.OnDestroy"));
}

}  // namespace
}  // namespace engine::testing
