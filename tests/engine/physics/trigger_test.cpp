#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/objects/game_object.h"
#include "engine/physics/box_geometry.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/time/time.h"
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

// Makes a crowd of colliders far off each time it enters, while the step still reports.
class CrowdMaker : public TriggerJournal {
 public:
  using TriggerJournal::TriggerJournal;
  void OnTriggerEnter(Collider& other) override {
    TriggerJournal::OnTriggerEnter(other);
    for (int i = 0; i < 100; ++i) {
      GameObject* far = GameObject::Create("far");
      far->transform().localPosition = {1000.0f + 3.0f * static_cast<float>(i), 0, 0};
      far->AddComponent<BoxCollider>();
    }
  }
};

TEST_F(TriggerTest, CollidersMadeByAHandlerLeaveTheStepsReportWhole) {
  BoxCollider* gate = MakeBox("gate", {-1.5f, 0, 0});
  gate->isTrigger = true;
  gate->gameObject().AddComponent<CrowdMaker>(&journal_, "gate");
  MoveCar(-0.9f);  // into the coin and the gate at once
  Tick();
  EXPECT_THAT(Take(), ElementsAre("coin.Enter(car)", "car.Enter(coin)", "gate.Enter(car)",
                                  "car.Enter(gate)", "coin.Update"));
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

// A collider's box is kept while nothing it depends on changes: whatever moves it, between
// steps, is seen at the next step. The car, under a carrier at the origin, stands at (0, -5); the
// coin at (5, 0).
TEST_F(TriggerTest, WhateverMovesACollidersBoxIsSeenAtTheNextStep) {
  GameObject* carrier = GameObject::Create("carrier");
  GameObject* other_carrier = GameObject::Create("other_carrier");
  other_carrier->transform().localPosition = {5, 5, 0};
  car_->transform().SetParent(&carrier->transform(), false);
  car_->transform().localPosition = {0, -5, 0};
  coin_->transform().localPosition = {5, 0, 0};
  Transform& c = carrier->transform();
  const struct {
    const char* change;
    std::function<void()> make;
    bool enters;
  } steps[] = {
      {"nothing", [] {}, false},
      {"the carrier turned",
       [&] {
         c.localEulerAngles = {0, 0, 90};
       },
       true},
      {"turned back",
       [&] {
         c.localEulerAngles = {0, 0, 0};
       },
       false},
      {"the centre moved",
       [&] {
         car_->center = {5, 5, 0};
       },
       true},
      {"moved back",
       [&] {
         car_->center = {0, 0, 0};
       },
       false},
      {"the size grown",
       [&] {
         car_->size = {11, 11, 1};
       },
       true},
      {"shrunk back",
       [&] {
         car_->size = {1, 1, 1};
       },
       false},
      {"the carrier moved",
       [&] {
         c.localPosition = {5, 5, 0};
       },
       true},
      {"the car switched off", [&] { car_->set_enabled(false); }, false},
      {"switched on", [&] { car_->set_enabled(true); }, true},
      {"the carrier moved back",
       [&] {
         c.localPosition = {0, 0, 0};
       },
       false},
      {"the carrier scaled",
       [&] {
         c.localScale = {1, 0, 1};
       },
       false},
      {"and moved",
       [&] {
         c.localPosition = {5, 0, 0};
       },
       true},
      {"the car taken off", [&] { car_->transform().SetParent(nullptr, false); }, false},
      {"put on another", [&] { car_->transform().SetParent(&other_carrier->transform(), false); },
       true},
  };
  Tick();
  Take();
  for (const auto& step : steps) {
    step.make();
    Tick();
    std::vector<std::string> expected;
    if (step.enters)
      expected = {"coin.Enter(car)", "car.Enter(coin)"};
    expected.push_back("coin.Update");
    EXPECT_EQ(Take(), expected) << step.change;
  }
}

// The box worked out anew from the collider's placement and shape, keeping nothing of its own.
physics::TurnedBox BoxAnew(const BoxCollider& box) {
  const Transform& placed = box.transform();
  const Vector3 scale = placed.lossyScale();
  return {placed.TransformPoint(box.center),
          {std::abs(box.size.x * scale.x) / 2, std::abs(box.size.y * scale.y) / 2,
           std::abs(box.size.z * scale.z) / 2},
          placed.worldRotationZ()};
}

bool SameBox(const physics::TurnedBox& a, const physics::TurnedBox& b) {
  return SameBits(a.center, b.center) && SameBits(a.half, b.half) && SameBits(a.degrees, b.degrees);
}

// The kept box is the one worked out anew, bit for bit, after each change of what it rests on,
// and when asked again right after; its number, which a trigger step trusts in place of the box,
// is a new one whenever the box differs and the same when asked again.
TEST_F(TriggerTest, AColliderBoxIsTheOneWorkedOutAnewAfterEveryChange) {
  Transform& carrier = GameObject::Create("carrier")->transform();
  Transform& other = GameObject::Create("other")->transform();
  other.localPosition = {2, -1, 0};
  car_->transform().SetParent(&carrier, false);
  const struct {
    const char* change;
    std::function<void()> make;
  } changes[] = {
      {"nothing", [] {}},
      {"the carrier moved",
       [&] {
         carrier.localPosition = {1.5f, 0.25f, 0};
       }},
      {"the carrier turned",
       [&] {
         carrier.localEulerAngles = {0, 0, 33};
       }},
      {"the carrier scaled",
       [&] {
         carrier.localScale = {2, 0.5f, 1};
       }},
      {"the carrier flattened",
       [&] {
         carrier.localScale = {0, 0.5f, 1};
       }},
      {"to zero of the other sign",
       [&] {
         carrier.localScale = {-0.0f, 0.5f, 1};
       }},
      {"the car moved",
       [&] {
         car_->transform().localPosition = {-0.3f, 4, 0};
       }},
      {"the car turned", [&] { car_->transform().localEulerAngles.z = -90; }},
      {"the centre moved",
       [&] {
         car_->center = {0.5f, -0.5f, 0};
       }},
      {"the centre to zero of the other sign",
       [&] {
         car_->center = {-0.0f, -0.5f, 0};
       }},
      {"the size grown",
       [&] {
         car_->size = {3, 1, 2};
       }},
      {"the size turned over",
       [&] {
         car_->size = {-3, 1, 2};
       }},
      {"put on another", [&] { car_->transform().SetParent(&other, false); }},
      {"the other moved",
       [&] {
         other.localPosition = {-2, 1, 0};
       }},
      {"taken off", [&] { car_->transform().SetParent(nullptr, true); }},
      {"moved as a root", [&] { car_->transform().localPosition.x += 1; }},
  };
  physics::TurnedBox last_box = car_->WorldBox();
  uint64_t last_number = car_->WorldBoxNumber();
  for (const auto& change : changes) {
    change.make();
    const uint64_t number = car_->WorldBoxNumber();
    EXPECT_NE(number, 0u) << change.change;
    EXPECT_TRUE(SameBox(car_->WorldBox(), BoxAnew(*car_))) << change.change;
    if (!SameBox(car_->WorldBox(), last_box)) {
      EXPECT_NE(number, last_number) << change.change;
    }
    EXPECT_TRUE(SameBox(car_->WorldBox(), BoxAnew(*car_))) << change.change << ", asked again";
    EXPECT_EQ(car_->WorldBoxNumber(), number) << change.change << ", asked again";
    last_box = car_->WorldBox();
    last_number = number;
  }
}

// A crowd of boxes, turned, stretched and nested, some long enough to reach past many others, at
// three depths, a third of them triggers: what each step reports is what trying every pair in
// creation order would report, steps after moves included.
class TriggerCrowdTest : public PhysicsTest, public ::testing::WithParamInterface<int> {
 protected:
  // A repeatable draw in [lo, hi).
  float Draw(float lo, float hi) {
    seed_ = seed_ * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
  }

  void Build() {
    for (int i = 0; i < 90; ++i)
      MakeBox(i);
  }

  void MakeBox(int i) {
    std::string name = "box";
    name += std::to_string(i);
    GameObject* go = GameObject::Create(name);
    Place(go->transform());
    if (i % 9 == 4 && !boxes_.empty())  // under an earlier, turned and scaled box
      go->transform().SetParent(&boxes_[static_cast<size_t>(i) / 2]->transform(), false);
    go->transform().localScale = {Draw(0.5f, 2), Draw(0.5f, 2), 1};
    auto* box = go->AddComponent<BoxCollider>();
    box->size = {i % 15 == 0 ? 30.0f : Draw(0.2f, 3), Draw(0.2f, 3), GetParam() == 2 ? 8.0f : 1};
    box->isTrigger = i % 3 == 0;
    go->AddComponent<TriggerJournal>(&journal_, go->name());
    boxes_.push_back(box);
  }

  // Spread far along the parameter's axis (x, y or z), so that the sweep's axis differs.
  void Place(Transform& t) {
    Vector3 p = {Draw(-20, 20), Draw(-5, 5),
                 static_cast<float>(static_cast<int>(Draw(0, 3)) * 2 - 2)};
    if (GetParam() == 1)
      std::swap(p.x, p.y);
    else if (GetParam() == 2)
      std::swap(p.x, p.z);
    t.localPosition = p;
    t.localEulerAngles.z = static_cast<int>(Draw(0, 3)) == 0 ? 0.0f : Draw(-180, 180);
  }

  // The box, worked out afresh from the placement, as nothing kept would give it.
  static physics::TurnedBox FreshBox(const Collider& collider) {
    const auto& box = static_cast<const BoxCollider&>(collider);
    const Transform& t = box.transform();
    const Vector3 scale = t.lossyScale();
    return {t.TransformPoint(box.center),
            {std::abs(box.size.x * scale.x) / 2, std::abs(box.size.y * scale.y) / 2,
             std::abs(box.size.z * scale.z) / 2},
            t.worldRotationZ()};
  }

  // What trying every pair reports for this step, given the pairs that touched at the last one.
  std::vector<std::string> EveryPair(std::vector<std::pair<Collider*, Collider*>>& touching) {
    const std::vector<BoxCollider*>& all = PhysicsWorld::Current().colliders();
    std::vector<std::pair<Collider*, Collider*>> now;
    std::vector<std::string> reports;
    for (size_t i = 0; i < all.size(); ++i) {
      for (size_t j = i + 1; j < all.size(); ++j) {
        Collider* a = all[i];
        Collider* b = all[j];
        if ((!a->isTrigger && !b->isTrigger) || !InQuery(*a, -1) || !InQuery(*b, -1) ||
            !physics::Overlap(FreshBox(*a), FreshBox(*b))) {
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

TEST_P(TriggerCrowdTest, ReportsWhatTryingEveryPairReports) {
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
    boxes_[static_cast<size_t>(step) * 5 + 1]->size.x *= 3;
    if (step == 3) {  // the crowd turned on its side: the sweep's axis changes
      for (BoxCollider* box : boxes_) {
        Vector3 p = box->transform().localPosition;
        std::swap(p.x, p.y);
        box->transform().localPosition = p;
      }
    }
  }
}

// The sweep sorts the last step's order again rather than starting afresh: boxes that drift past
// their neighbours, triggers that stop being triggers and become them again, boxes destroyed and
// made between steps, and steps in which nothing changes each report what trying every pair
// reports.
TEST_P(TriggerCrowdTest, KeptOrderFollowsDriftTriggersAndBoxesMadeAndDestroyed) {
  Build();
  std::vector<std::pair<Collider*, Collider*>> touching;
  int made = 90;
  for (int step = 0; step < 16; ++step) {
    const std::vector<std::string> expected = EveryPair(touching);
    Tick();
    EXPECT_EQ(Take(), expected) << "step " << step;
    switch (step % 4) {
      case 0:  // most drift by about a box's size, so many pass a neighbour
        for (size_t i = static_cast<size_t>(step) % 5; i < boxes_.size(); ++i) {
          Transform& t = boxes_[i]->transform();
          t.localPosition = t.localPosition.get() + Vector3{Draw(-2, 2), Draw(-2, 2), Draw(-2, 2)};
        }
        break;
      case 1:  // a few triggers change
        for (size_t i = static_cast<size_t>(step); i < boxes_.size(); i += 7)
          boxes_[i]->isTrigger = !boxes_[i]->isTrigger;
        break;
      case 2:  // nothing changes
        break;
      case 3: {  // one goes, one comes
        size_t gone = static_cast<size_t>(step) * 3 % boxes_.size();
        while (boxes_[gone]->transform().childCount() > 0)  // its children would go with it
          gone = (gone + 1) % boxes_.size();
        Destroy(&boxes_[gone]->gameObject());
        boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(gone));
        MakeBox(made++);
        break;
      }
    }
  }
}

// A step in which few boxes moved tries only their pairs and keeps the others' contacts: a box
// put onto another and back home, a parent carrying its child, a trigger that stops being one or
// becomes one, two boxes put onto one spot, a centre moved, and steps in which nothing changes
// each report what trying every pair reports.
TEST_P(TriggerCrowdTest, StepsMovingFewReportWhatTryingEveryPairReports) {
  Build();
  std::vector<std::pair<Collider*, Collider*>> touching;
  Transform* away = nullptr;
  Vector3 home;
  for (int step = 0; step < 36; ++step) {
    const std::vector<std::string> expected = EveryPair(touching);
    Tick();
    EXPECT_EQ(Take(), expected) << "step " << step;
    const size_t at = static_cast<size_t>(step) * 11 % boxes_.size();
    const Vector3 spot = boxes_[(at + 1) % boxes_.size()]->transform().position();
    switch (step % 6) {
      case 0:
        away = &boxes_[at]->transform();
        away->SetParent(nullptr);
        home = away->localPosition;
        away->localPosition = spot;
        break;
      case 1: {  // each ninth box from the fourth has a parent
        Transform& parent = *boxes_[static_cast<size_t>(step) % 10 * 9 + 4]->transform().parent();
        parent.localPosition = parent.localPosition.get() + Vector3{Draw(-3, 3), Draw(-3, 3), 0};
        break;
      }
      case 2:
        break;
      case 3:
        boxes_[at]->isTrigger = !boxes_[at]->isTrigger;
        break;
      case 4:
        away->localPosition = home;
        for (size_t i : {at, (at + 2) % boxes_.size()}) {
          boxes_[i]->transform().SetParent(nullptr);
          boxes_[i]->transform().localPosition = spot;
        }
        break;
      case 5:
        boxes_[at]->center = {Draw(-2, 2), Draw(-2, 2), 0};
        break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(LongAxes, TriggerCrowdTest, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace engine::testing
