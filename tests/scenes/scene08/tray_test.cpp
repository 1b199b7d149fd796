// The lunch tray's rules on a small level: the draw of the wanted foods, the judging of every
// food placed, the full tray, the bounce home, taking foods off and the opened view, frame by
// frame at 10 frames a second.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/callback.h"
#include "engine/input.h"
#include "tests/scenes/scene08/scene8_fixture.h"

namespace Bomsel::Scene8Tests {
namespace {

class TrayTest : public Scene8Test {
 protected:
  void SetUp() override {
    Scene8Test::SetUp();
    MakeTray();
    Record(Scene8_Podnos::OnPodnosFull, "full");
    Record(Scene8_Podnos::OnPodnosTaskCompleted, "done");
    Record(Scene8_Podnos::OnPodnosFoodPlaced_CorrectFood, "correct");
    Record(Scene8_Podnos::OnPodnosFoodPlaced_WrongFood, "wrong");
  }
  void Record(Kelvo::SafeEvent<void()>& event, std::string name) {
    event += engine::Callback<void()>::FromLambda([this, name] { events_.push_back(name); });
  }
  bool Ok(int i) const { return tray_->list_WantedFood[i].goOK->activeSelf(); }
  int Held() const {
    int held = 0;
    for (const PodnosFoodPlace& place : tray_->list_PodnosFoodPlace)
      held += static_cast<bool>(place.currentFood);
    return held;
  }

  std::vector<std::string> events_;
};

TEST_F(TrayTest, SixDifferentWantedFoodsAreDrawnAndTheLastSourceIsNever) {
  ASSERT_EQ(tray_->list_WantedFood.size(), 6u);
  std::set<std::string> names;
  for (const auto& wanted : tray_->list_WantedFood) {
    names.insert(wanted.currentWantedFood_Source->name());
    EXPECT_TRUE(wanted.goOK);
  }
  EXPECT_EQ(names.size(), 6u);
  EXPECT_FALSE(names.count("F7"));
  EXPECT_EQ(tray_->list_PodnosFoodPlace[2].orderInLayer, 1);
  EXPECT_EQ(tray_->list_PodnosFoodPlace[3].orderInLayer, 2);
}

TEST_F(TrayTest, AWantedFoodIsPraisedMarkedAndGlidesOntoTheFirstFreePlace) {
  std::vector<Scene8_Food*> copies = MakeTable(0);
  Tick();
  Scene8_Food& food = *copies[0];
  const engine::Transform& place = *tray_->list_PodnosFoodPlace[0].positionOnPodnos;
  const float start = DistanceTo(food, place);
  tray_->PlaceFood(food);
  EXPECT_EQ(events_, (std::vector<std::string>{"correct"}));
  EXPECT_TRUE(Ok(0));
  EXPECT_TRUE(tray_->list_WantedFood[0].isCollected);
  EXPECT_EQ(food.currentState, FoodState::onPodnos);
  EXPECT_FALSE(ColliderOn(food));
  EXPECT_EQ(food.transform().parent(), &place);
  // Half the way inside the call (5 x 0.1 of it), half of the rest at each frame's end.
  EXPECT_NEAR(DistanceTo(food, place), start * 0.5f, 1e-3);
  Tick();
  EXPECT_NEAR(DistanceTo(food, place), start * 0.25f, 1e-3);
  EXPECT_EQ(Layer(food), "up1");
  Tick(20);
  EXPECT_LT(DistanceTo(food, place), 0.01f);
  EXPECT_EQ(food.gameObject().GetComponent<engine::SpriteRenderer>()->sortingOrder, 1);
}

TEST_F(TrayTest, ASecondFoodOfACollectedKindBouncesHomeWithoutAnyEvent) {
  std::vector<Scene8_Food*> copies = MakeTable(0);
  Tick();
  tray_->PlaceFood(*copies[0]);
  events_.clear();
  Scene8_Food& twin = *copies[1];  // the same source on the next spot
  const engine::Vector3 home = twin.transform().position();
  tray_->PlaceFood(twin);
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(twin.currentState, FoodState::onFullBusy);
  EXPECT_FALSE(ColliderOn(twin));
  EXPECT_EQ(Held(), 1);
  Tick(40);
  EXPECT_EQ(twin.currentState, FoodState::none);
  EXPECT_LE(PlaneDistance(twin.transform().position(), home), 0.05f);
  EXPECT_TRUE(ColliderOn(twin));
  EXPECT_EQ(Layer(twin), "Background");
}

TEST_F(TrayTest, AWrongFoodTakesAPlaceAndTheLastWantedFoodCompletesBeforeItsPraise) {
  std::vector<Scene8_Food*> first = MakeTable(0, {Unwanted(), Wanted(0), Wanted(1)});
  std::vector<Scene8_Food*> second = MakeTable(10, {Wanted(2), Wanted(3), Wanted(4)});
  std::vector<Scene8_Food*> third = MakeTable(20, {Wanted(5), Unwanted(), Unwanted()});
  Tick();
  tray_->PlaceFood(*first[0]);
  EXPECT_EQ(events_, (std::vector<std::string>{"wrong"}));
  EXPECT_EQ(first[0]->currentState, FoodState::onPodnos);
  events_.clear();
  for (Scene8_Food* food : {first[2], first[4], second[0], second[2], second[4]})
    tray_->PlaceFood(*food);
  EXPECT_EQ(events_, std::vector<std::string>(5, "correct"));
  EXPECT_EQ(Held(), 6);
  // The tray is full: the sixth wanted food bounces, with the full event and nothing else.
  events_.clear();
  tray_->PlaceFood(*third[0]);
  EXPECT_EQ(events_, (std::vector<std::string>{"full"}));
  EXPECT_EQ(third[0]->currentState, FoodState::onFullBusy);
  // The wrong food taken off, nothing is unmarked; then the last wanted kind completes the task
  // before its praise.
  Tick(40);
  tray_->RemoveFood(*first[0]);
  for (int i = 0; i < 5; ++i)
    EXPECT_TRUE(Ok(i)) << i;
  events_.clear();
  tray_->PlaceFood(*third[0]);
  EXPECT_EQ(events_, (std::vector<std::string>{"done", "correct"}));
}

TEST_F(TrayTest, TakingOffAWantedFoodUnmarksItsKindAndItsTableGoneSendsItToTheTrash) {
  std::vector<Scene8_Food*> copies = MakeTable(0);
  Tick();
  Scene8_Food& food = *copies[0];
  const engine::Transform* spot = food.transform().parent();
  tray_->PlaceFood(food);
  Tick(20);
  tray_->RemoveFood(food);
  EXPECT_FALSE(Ok(0));
  EXPECT_FALSE(tray_->list_WantedFood[0].isCollected);
  EXPECT_EQ(food.currentState, FoodState::none);
  EXPECT_EQ(food.transform().parent(), spot);
  EXPECT_EQ(Held(), 0);
  // The food's saved order (5) is added to the tray's (1).
  EXPECT_EQ(food.gameObject().GetComponent<engine::SpriteRenderer>()->sortingOrder, 6);
  Tick(30);
  EXPECT_EQ(Layer(food), "Background");
  events_.clear();
  tray_->PlaceFood(*copies[1]);
  EXPECT_EQ(events_, (std::vector<std::string>{"correct"}));
  Tick(20);
  // Its table destroyed while it lay on the tray, the food goes to the trash point.
  engine::Destroy(&copies[0]->transform().root()->gameObject());
  Tick();
  tray_->RemoveFood(*copies[1]);
  EXPECT_EQ(copies[1]->transform().parent(), nullptr);
  Tick(40);
  EXPECT_LT(DistanceTo(*copies[1], *tray_->trashPoint), 0.01f);
  // A food the tray does not hold is left alone.
  tray_->RemoveFood(*copies[1]);
  EXPECT_EQ(copies[1]->currentState, FoodState::none);
}

TEST_F(TrayTest, TheOpenedViewShowsTheTraysFoodsToTapAndGivesThemBack) {
  std::vector<Scene8_Food*> copies = MakeTable(0, {Wanted(0), Unwanted(), Wanted(1)});
  Tick();
  tray_->PlaceFood(*copies[0]);
  tray_->PlaceFood(*copies[2]);
  Tick(20);
  std::vector<FoodTablePlace> spots;
  for (int n = 0; n < 6; ++n) {
    engine::GameObject* spot = engine::GameObject::Create("ViewPos");
    spot->transform().localPosition = {static_cast<float>(n), 3, 0};
    spots.push_back({&spot->transform()});
  }
  tray_->OpenTable(spots);
  Tick(30);
  for (int i : {0, 1}) {
    Scene8_Food& food = *tray_->list_PodnosFoodPlace[i].currentFood;
    EXPECT_EQ(food.currentState, FoodState::onTablica);
    EXPECT_TRUE(ColliderOn(food));
    EXPECT_LT(DistanceTo(food, *spots[i].position), 0.01f);
  }
  tray_->ReturnFromTable();
  Tick(30);
  for (int i : {0, 1}) {
    Scene8_Food& food = *tray_->list_PodnosFoodPlace[i].currentFood;
    EXPECT_EQ(food.currentState, FoodState::onPodnos);
    EXPECT_FALSE(ColliderOn(food));
    EXPECT_LT(DistanceTo(food, *tray_->list_PodnosFoodPlace[i].positionOnPodnos), 0.01f);
  }
}

TEST_F(TrayTest, TablesPutOutThreeFoodsTwiceNamedAsTheirSourcesAndOnlyWantedOnesGlow) {
  std::vector<Scene8_Food*> copies = MakeTable(0, {Wanted(0), Unwanted(), Wanted(1)});
  ASSERT_EQ(copies.size(), 6u);
  const char* expected[] = {Wanted(0)->name().c_str(), Unwanted()->name().c_str(),
                            Wanted(1)->name().c_str()};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(copies[i]->gameObject().name(), expected[i / 2]) << i;
    EXPECT_EQ(copies[i]->transform().parent()->name(), "food_" + std::to_string(i + 1));
  }
  EXPECT_TRUE(copies[0]->isThisWantedFood);
  EXPECT_FALSE(copies[2]->isThisWantedFood);
  Tick(7);  // the copies start at the first frame: their first tick is 0.7 s later
  EXPECT_EQ(copies[0]->animHelper->currentStateName(), "HelperNone");
  Tick(1);
  EXPECT_EQ(copies[0]->animHelper->currentStateName(), "FoodHelper");
  EXPECT_EQ(copies[2]->animHelper->currentStateName(), "HelperNone");
  // On the tray the glow stops at the next tick.
  tray_->PlaceFood(*copies[0]);
  Tick(7);
  EXPECT_EQ(copies[0]->animHelper->currentStateName(), "HelperNone");
}

// Each place gets a movement routine that never runs, and stopping all movers stops none: the
// glide under way goes on to its place.
TEST_F(TrayTest, ThePlacesMoversStayIdleAndStoppingAllMoversStopsNoGlide) {
  for (const PodnosFoodPlace& place : tray_->list_PodnosFoodPlace) {
    EXPECT_TRUE(place.mover);
    EXPECT_FALSE(place.mover.done()) << "never run";
  }
  std::vector<Scene8_Food*> copies = MakeTable(0);
  Tick();
  Scene8_Food& food = *copies[0];
  tray_->PlaceFood(food);
  tray_->StopAllMovers();
  EXPECT_TRUE(food.curMover.running());
  Tick(20);
  EXPECT_LT(DistanceTo(food, *tray_->list_PodnosFoodPlace[0].positionOnPodnos), 0.01f);
}

// The key A only writes a line, and only in a development build.
class TrayKeyTest : public Scene8Test, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    options.development = GetParam();
    Scene8Test::SetUp();
    MakeTray();
  }
};

TEST_P(TrayKeyTest, KeyAWritesItsLineOnlyInADevelopmentBuild) {
  Tick();
  engine::Input::Current().PressKey(engine::KeyCode::A);
  Tick(2);
  EXPECT_EQ(log.Count("Message"), GetParam() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(DevelopmentOrPlayer, TrayKeyTest, ::testing::Bool());

}  // namespace
}  // namespace Bomsel::Scene8Tests
