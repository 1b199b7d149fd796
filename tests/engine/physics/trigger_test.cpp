#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/physics/box_geometry.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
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

// A crowd of boxes, turned, stretched and nested, some long enough to reach past many others, at
// three depths, a third of them triggers: what each step reports is what trying every pair in
// creation order would report, steps after moves included.
class TriggerCrowdTest : public PhysicsTest {
 protected:
  // A repeatable draw in [lo, hi).
  float Draw(float lo, float hi) {
    seed_ = seed_ * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
  }

  void Build() {
    for (int i = 0; i < 90; ++i) {
      std::string name = "box";
      name += std::to_string(i);
      GameObject* go = GameObject::Create(name);
      Place(go->transform());
      if (i % 9 == 4 && !boxes_.empty())  // under an earlier, turned and scaled box
        go->transform().SetParent(&boxes_[static_cast<size_t>(i) / 2]->transform(), false);
      go->transform().localScale = {Draw(0.5f, 2), Draw(0.5f, 2), 1};
      auto* box = go->AddComponent<BoxCollider>();
      box->size = {i % 15 == 0 ? 30.0f : Draw(0.2f, 3), Draw(0.2f, 3), 1};
      box->isTrigger = i % 3 == 0;
      go->AddComponent<TriggerJournal>(&journal_, go->name());
      boxes_.push_back(box);
    }
  }

  void Place(Transform& t) {
    t.localPosition = {Draw(-20, 20), Draw(-5, 5),
                       static_cast<float>(static_cast<int>(Draw(0, 3)) * 2 - 2)};
    t.localEulerAngles.z = static_cast<int>(Draw(0, 3)) == 0 ? 0.0f : Draw(-180, 180);
  }

  // What trying every pair reports for this step, given the pairs that touched at the last one.
  std::vector<std::string> EveryPair(std::vector<std::pair<Collider*, Collider*>>& touching) {
    const std::vector<Collider*>& all = PhysicsWorld::Current().colliders();
    std::vector<std::pair<Collider*, Collider*>> now;
    std::vector<std::string> reports;
    for (size_t i = 0; i < all.size(); ++i) {
      for (size_t j = i + 1; j < all.size(); ++j) {
        Collider* a = all[i];
        Collider* b = all[j];
        if ((!a->isTrigger && !b->isTrigger) || !InQuery(*a, -1) || !InQuery(*b, -1) ||
            !physics::Overlap(a->WorldBox(), b->WorldBox())) {
          continue;
        }
        now.emplace_back(a, b);
        if (std::find(touching.begin(), touching.end(), now.back()) != touching.end())
          continue;
        Collider* trigger = a->isTrigger ? a : b;
        Collider* other = a->isTrigger ? b : a;
        reports.push_back(trigger->gameObject().name() + ".Enter(" + other->gameObject().name() +
                          ")");
        reports.push_back(other->gameObject().name() + ".Enter(" + trigger->gameObject().name() +
                          ")");
      }
    }
    touching = std::move(now);
    return reports;
  }

  uint32_t seed_ = 7;
  std::vector<BoxCollider*> boxes_;
};

TEST_F(TriggerCrowdTest, ReportsWhatTryingEveryPairReports) {
  Build();
  std::vector<std::pair<Collider*, Collider*>> touching;
  for (int step = 0; step < 6; ++step) {
    const std::vector<std::string> expected = EveryPair(touching);
    Tick();
    EXPECT_EQ(Take(), expected) << "step " << step;
    if (step == 0) {
      EXPECT_GT(expected.size(), 20u) << "the crowd should touch a good deal";
    }
    // Some move, some are switched off, one is left where it is.
    for (size_t i = static_cast<size_t>(step) % 4; i < boxes_.size(); i += 4)
      Place(boxes_[i]->transform());
    boxes_[static_cast<size_t>(step) * 7]->set_enabled(step % 2 == 0);
  }
}

}  // namespace
}  // namespace engine::testing
