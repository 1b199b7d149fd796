#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/time.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes "<label>.Enter(<other object's name>)", and "<label>.Update" when asked, to show when in
// the frame the report comes.
class TriggerJournal : public Component, public ITriggerHandler {
 public:
  TriggerJournal(Journal* journal, std::string label, bool note_update = false)
      : journal_(journal), label_(std::move(label)), note_update_(note_update) {}
  void OnTriggerEnter(Collider& other) override {
    journal_->push_back(label_ + ".Enter(" + other.gameObject().name() + ")");
  }

 protected:
  void Update() override {
    if (note_update_)
      journal_->push_back(label_ + ".Update");
  }

 private:
  Journal* journal_;
  std::string label_;
  bool note_update_;
};

class TriggerTest : public PhysicsTest {
 protected:
  TriggerTest() {
    coin_ = MakeBox("coin", {0, 0, 0});
    coin_->isTrigger = true;
    coin_->gameObject().AddComponent<TriggerJournal>(&journal_, "coin", true);
    car_ = MakeBox("car", {-5, 0, 0});
    car_->gameObject().AddComponent<TriggerJournal>(&journal_, "car");
    Tick();
    journal_.clear();
  }

  void MoveCar(float x) { car_->transform().localPosition.x = x; }

  BoxCollider* coin_ = nullptr;
  BoxCollider* car_ = nullptr;
};

TEST_F(TriggerTest, EnterIsReportedOncePerEntryBeforeTheFrameUpdates) {
  MoveCar(-0.9f);
  Tick();
  EXPECT_THAT(Take(), ElementsAre("coin.Enter(car)", "car.Enter(coin)", "coin.Update"));
  MoveCar(0);
  Tick(3);
  EXPECT_THAT(Take(), ElementsAre("coin.Update", "coin.Update", "coin.Update")) << "still inside";

  MoveCar(1.01f);
  Tick();
  MoveCar(1);  // touching counts
  Tick();
  EXPECT_THAT(Take(),
              ElementsAre("coin.Update", "coin.Enter(car)", "car.Enter(coin)", "coin.Update"));
}

TEST_F(TriggerTest, ContactsAreSteppedWithTheFixedSteps) {
  Time::setTimeScale(0);
  MoveCar(0);
  Tick();
  EXPECT_THAT(Take(), ElementsAre("coin.Update")) << "no fixed step while time stands still";
  Time::setTimeScale(1);
  Tick(1, 0.01);
  EXPECT_THAT(Take(), ElementsAre("coin.Update")) << "half a step";
  Tick(1, 0.01);
  EXPECT_THAT(Take(), ElementsAre("coin.Enter(car)", "car.Enter(coin)", "coin.Update"));
}

TEST_F(TriggerTest, ASwitchedOffOrHiddenColliderEntersAgainWhenBack) {
  MoveCar(0);
  Tick();
  Take();
  car_->set_enabled(false);
  Tick();
  car_->set_enabled(true);
  Tick();
  EXPECT_THAT(Take(),
              ElementsAre("coin.Update", "coin.Enter(car)", "car.Enter(coin)", "coin.Update"));
  coin_->gameObject().SetActive(false);
  Tick();
  coin_->gameObject().SetActive(true);
  Tick();
  EXPECT_THAT(Take(), ElementsAre("coin.Enter(car)", "car.Enter(coin)", "coin.Update"));
}

TEST_F(TriggerTest, PairsNeedATriggerAndTwoObjects) {
  BoxCollider* wall = MakeBox("wall", {0, 0, 0});
  wall->gameObject().AddComponent<TriggerJournal>(&journal_, "wall");
  // A second trigger on the coin's own object never pairs with it.
  auto* inner = coin_->gameObject().AddComponent<BoxCollider>();
  inner->isTrigger = true;
  BoxCollider* start = MakeBox("top_start", {0, 0.5f, 0});
  start->isTrigger = true;
  Tick();
  // Pairs in the creation order of their colliders: coin-wall, coin-start, wall-inner,
  // wall-start, inner-start.
  EXPECT_THAT(Take(), ElementsAre("coin.Enter(wall)", "wall.Enter(coin)", "coin.Enter(top_start)",
                                  "coin.Enter(wall)", "wall.Enter(coin)", "wall.Enter(top_start)",
                                  "coin.Enter(top_start)", "coin.Update"));
  Tick();
  EXPECT_THAT(Take(), ElementsAre("coin.Update"));
}

// Hides whatever enters it, as a pickup that takes the entering object away.
class HidesEntering : public Component, public ITriggerHandler {
  void OnTriggerEnter(Collider& other) override { other.gameObject().SetActive(false); }
};

TEST_F(TriggerTest, ASideHiddenByTheOtherSideHearsNothing) {
  coin_->gameObject().AddComponent<HidesEntering>();
  MoveCar(0);
  Tick();
  EXPECT_THAT(Take(), ElementsAre("coin.Enter(car)", "coin.Update"));
}

TEST_F(TriggerTest, ADestroyedColliderIsForgotten) {
  MoveCar(0);
  Tick();
  Take();
  Destroy(&car_->gameObject());
  Tick();
  BoxCollider* next = MakeBox("car", {0, 0, 0});
  Tick();
  EXPECT_THAT(Take(), ElementsAre("coin.Update", "coin.Enter(car)", "coin.Update"));
  Destroy(next);
  Destroy(coin_);
  Tick(2);
  EXPECT_THAT(Take(), ElementsAre("coin.Update", "coin.Update"));
}

}  // namespace
}  // namespace engine::testing
