/*
 * Steps an engine frame by frame and checks what its clock reports and in which order the phases
 * of a frame run. The first tests read the clock through Time after Tick or RunFor, while the
 * conversion and Clock tests call the arithmetic directly, without an engine. Time is counted in
 * whole microseconds, so seconds can be compared with exact equality. The last test gathers notes
 * from component hooks and coroutines in the fixture's journal_, cleared before each Tick so that
 * a list holds one frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>

#include "engine/input.h"
#include "engine/objects/game_object.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "tests/support/engine_fixture.h"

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
  // A 0.1 s frame adds 100,000 us of real time and, at scale 0.5, 50,000 us of game time, so two
  // frames take time() from 1.0 to 1.1 and unscaledTime() from 1.0 to 1.2.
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

TEST(TimeConversion, SecondsSaturateInsteadOfOverflowing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::pair<double, int64_t> cases[] = {
      {0.25, 250'000},
      {-0.25, -250'000},
      {1e-7, 0},
      {nan, 0},
      {inf, kMaxMicroseconds},
      {-inf, -kMaxMicroseconds},
      {1e13, kMaxMicroseconds},
      {-1e308, -kMaxMicroseconds},
      {kMaxSeconds, kMaxMicroseconds},
  };
  for (auto [seconds, microseconds] : cases)
    EXPECT_EQ(ToMicroseconds(seconds), microseconds) << seconds;
  // The limit leaves room to add a converted span to any clock reading below it.
  EXPECT_EQ(INT64_MAX - kMaxMicroseconds, kMaxMicroseconds - 1);

  // The equality above makes kMaxMicroseconds 2^62, about 4.6e12 seconds, so 4e12 fits and 1e13
  // does not.
  EXPECT_TRUE(IsCountableSeconds(0));
  EXPECT_TRUE(IsCountableSeconds(4e12));
  EXPECT_FALSE(IsCountableSeconds(1e13));
  EXPECT_FALSE(IsCountableSeconds(nan));
  EXPECT_FALSE(IsCountableSeconds(inf));
}

TEST(Clock, AnyFrameKeepsTheCountsInRange) {
  Clock clock;
  clock.set_time_scale(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(clock.time_scale(), 0.0) << "NaN is no scale";
  clock.set_time_scale(1e300);
  // The first frame brings the total to 2^62; the second would make 2^63, one past INT64_MAX, so
  // the total is held there and the third leaves it unchanged.
  for (int i = 0; i < 3; ++i)
    clock.Advance(kMaxMicroseconds);
  EXPECT_EQ(clock.unscaled_delta_us(), kMaxMicroseconds);
  EXPECT_EQ(clock.delta_us(), kMaxMicroseconds) << "the scaled frame saturates too";
  EXPECT_EQ(clock.unscaled_time_us(), INT64_MAX) << "held at the end of the range";
  EXPECT_EQ(clock.time_us(), INT64_MAX);
  clock.Advance(-kMaxMicroseconds);
  EXPECT_EQ(clock.unscaled_time_us(), INT64_MAX - kMaxMicroseconds);
}

Routine NoteEachFrame(Journal* journal) {
  while (true) {
    // Yields before noting, so the run begun in Start stops here and the first note comes a frame
    // later, between Update and LateUpdate.
    co_yield nullptr;
    journal->push_back("routine");
  }
}

Routine NoteEachEndOfFrame(Journal* journal) {
  while (true) {
    // Started before the frame's end is reached, this one already notes in its first frame.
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
    // The destruction is carried out after the end-of-frame coroutines, so target.OnDestroy closes
    // the second frame's list.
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
  // Disabled, the recorder adds no per-frame notes to the expected lists but still reports
  // OnDestroy.
  target->GetComponent<Recorder>()->set_enabled(false);
  engine_.scenes().Register("Probe", 1, [this, target](Scene&) {
    GameObject::Create("Probe")->AddComponent<PhaseProbe>(&journal_, target);
  });
  // The target must outlive the scene load inside the first Tick, because the probe destroys it in
  // its second Update.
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
